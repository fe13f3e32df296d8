add_playtest(CountMirel --seed 1 --fps 30 --levels 2)
add_playtest(CountMirel --seed 2 --fps 120 --outcome lose)
add_playtest(CountMirel2 --seed 3 --levels 2)
add_playtest(CountMirel2 --seed 4 --fps 30 --outcome lose --levels 2)
