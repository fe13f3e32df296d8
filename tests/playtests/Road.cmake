add_playtest(road --levels 6 --seed 1)
add_playtest(monkey --minutes 5 --seed 2)
