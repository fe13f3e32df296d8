add_playtest(ShootCookies --seed 1 --fps 30 --levels 2)
add_playtest(ShootCookies --seed 7 --fps 120)
add_playtest(ShootCookies --seed 23)
