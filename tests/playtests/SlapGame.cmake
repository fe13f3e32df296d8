add_playtest(SlapGame --seed 1 --fps 30 --levels 2)
add_playtest(SlapGame --seed 2 --fps 120)
add_playtest(SlapGame --seed 3 --outcome lose)
add_playtest(SlapGame --seed 4 --outcome lose --decline --fps 30)
