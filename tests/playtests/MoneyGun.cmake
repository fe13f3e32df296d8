add_playtest(MoneyGun --seed 1 --fps 30 --levels 2)
add_playtest(MoneyGun --seed 2 --fps 120)
add_playtest(MoneyGun --seed 3)
