add_playtest(CountMirel --seed 1 --fps 15 --levels 2)
add_playtest(CountMirel --seed 2 --fps 240)
add_playtest(CountMirel --seed 3 --fps 15 --outcome lose)
add_playtest(CountMirel --seed 4 --fps 240 --outcome lose)
add_playtest(CountMirel2 --seed 3 --levels 2)
add_playtest(CountMirel2 --seed 5 --fps 15)
add_playtest(CountMirel2 --seed 6 --fps 240 --levels 2)
add_playtest(CountMirel2 --seed 4 --fps 15 --outcome lose --levels 2)
add_playtest(CountMirel2 --seed 7 --fps 240 --outcome lose)
# Also at 18 frames a second: the gates' values are read as the crowd comes up to them, and not as it goes through
# them, where the other door's value slides off the side of the screen.
add_playtest(CountMirel2 --seed 1 --fps 18)
