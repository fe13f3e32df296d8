add_playtest(MainGame --seed 1 --fps 30 --levels 2)
add_playtest(MainGame --seed 2 --fps 120)
add_playtest(MainGame --seed 3 --outcome lose)
add_playtest(MainGame --seed 4 --outcome lose --decline --fps 30)
