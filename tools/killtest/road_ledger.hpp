#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Killtest {

/// A day of the road, and the coins that go with it.
struct Standing {
    std::int64_t day = 0;
    std::int64_t coins = 0;
};

/// The level starts that a playtest run with `--tell-starts` told of in `output`, in order.
std::vector<Standing> ToldStarts(const std::string& output);

/// Holds the store to what the game promises about the road: a level's coins are stored only with the step to the next
/// day, and both are kept from the moment that the next level has started. So each day is stored with one amount of
/// coins, whatever kills come between; and a kill leaves the day that had started last with the coins that it started
/// with, or a later day.
class RoadLedger {
public:
    /// What is wrong with a day and its coins as read from the store. `started` is the last start that the game told
    /// of before it was killed, for the look after a kill.
    std::vector<std::string> Check(const Standing& stored, const std::optional<Standing>& started = {});

private:
    /// As last read.
    std::map<std::int64_t, std::int64_t> _coinsOfDay;
};

} // namespace Killtest
