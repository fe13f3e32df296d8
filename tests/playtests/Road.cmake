add_playtest(road --levels 40 --seed 1)
add_playtest(monkey --minutes 5 --seed 2)
