add_playtest(MatchGame --seed 1 --fps 30 --levels 2)
add_playtest(MatchGame --seed 2 --fps 120)
add_playtest(MatchGame --seed 3 --outcome lose)
add_playtest(MatchGame --seed 4 --outcome lose --decline --fps 30)
