add_playtest(CookieGame --seed 1 --fps 15 --levels 2)
add_playtest(CookieGame --seed 5 --fps 240)
add_playtest(CookieGame --seed 3 --outcome lose --fps 240)
add_playtest(CookieGame --seed 4 --outcome lose --fps 15)
