add_playtest(ShootCookies --seed 1 --fps 15 --levels 2)
add_playtest(ShootCookies --seed 7 --fps 240)
add_playtest(ShootCookies --seed 23)
