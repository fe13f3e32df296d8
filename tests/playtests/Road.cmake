add_playtest(road --levels 40 --seed 1)
add_playtest(road --levels 40 --seed 1 --fps 15)
# The road goes through both lists whole, and meets side choices, interstitials and a bursting piggy bank on the way,
# also at a slow phone's frame rate.
set_tests_properties(
  playtest.road.levels.40.seed.1 playtest.road.levels.40.seed.1.fps.15
  PROPERTIES PASS_REGULAR_EXPRESSION
             "main list: 18 of 18 entries, guard list: 4 of 4 levels, side choices: [1-9][0-9]*, interstitials: [1-9][0-9]*, piggy bank bursts: [1-9][0-9]*\n{\"level\":\"road\",\"result\":\"completed\",\"seconds\":[0-9.]+,\"errors\":0}")
add_playtest(monkey --minutes 5 --seed 2)
