add_playtest(BurnCoffinGame --seed 1 --fps 15 --levels 2)
add_playtest(BurnCoffinGame --seed 2 --fps 240)
add_playtest(BurnCoffinGame --seed 3)
