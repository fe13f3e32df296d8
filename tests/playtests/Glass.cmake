add_playtest(Glass --seed 1 --fps 30 --levels 2)
add_playtest(Glass --seed 2 --fps 120)
add_playtest(Glass --seed 3 --outcome lose)
add_playtest(Glass --seed 4 --outcome lose --decline --fps 30)
