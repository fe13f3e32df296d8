add_playtest(Marble --seed 1 --fps 30 --levels 2)
add_playtest(Marble --seed 2 --fps 120)
add_playtest(Marble --seed 3 --outcome lose)
add_playtest(Marble --seed 4 --outcome lose --fps 30)
