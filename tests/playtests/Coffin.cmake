add_playtest(Coffin --seed 1 --fps 30 --levels 3)
add_playtest(Coffin --seed 2 --fps 120)
add_playtest(Coffin --seed 3)
