add_playtest(CookieGame --seed 1 --fps 30 --levels 2)
add_playtest(CookieGame --seed 5 --fps 120)
add_playtest(CookieGame --seed 3 --outcome lose)
add_playtest(CookieGame --seed 4 --outcome lose --fps 30)
