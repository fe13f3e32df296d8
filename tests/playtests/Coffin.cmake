add_playtest(Coffin --seed 1 --fps 15 --levels 3)
add_playtest(Coffin --seed 2 --fps 240)
add_playtest(Coffin --seed 3)
