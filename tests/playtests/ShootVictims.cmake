add_playtest(ShootVictims --seed 1 --fps 30 --levels 2)
add_playtest(ShootVictims --seed 2 --fps 120)
add_playtest(ShootVictims --seed 3)
