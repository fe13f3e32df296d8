add_playtest(MainGame --seed 1 --fps 15 --levels 2)
add_playtest(MainGame --seed 2 --fps 240)
add_playtest(MainGame --seed 3 --outcome lose --fps 240)
add_playtest(MainGame --seed 4 --outcome lose --decline --fps 15)
