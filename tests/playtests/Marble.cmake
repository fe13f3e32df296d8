add_playtest(Marble --seed 1 --fps 15 --levels 2)
add_playtest(Marble --seed 2 --fps 240)
add_playtest(Marble --seed 3 --outcome lose --fps 240)
add_playtest(Marble --seed 4 --outcome lose --fps 15)
