/*
 * Holds the defaults for the player's lasting values, which the class's getters and setters reach
 * by key through the stats store, and an int addition that stops at the limits instead of
 * overflowing.
 */
#include "game/flow/player_data.hpp"

#include "core/stats/value_stats.hpp"

#include <limits>

namespace Game::Scripts::Models {

using Limits = std::numeric_limits<int>;

int SaturatingSum(int value, int increase) {
    // The sum is made in 64 bits, where no two ints can overflow, and only then clamped:
    // 2147483647 + 1 stays 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{value} + increase, Limits::min(), Limits::max()));
}

PlayerData& PlayerData::Instance() {
    static PlayerData instance;
    return instance;
}

Plugins::KeshStats::StatTable& PlayerData::Stats() {
    using namespace Corvane::Plugins::KeshStats::Models;
    // Each call makes a new stat object, so no two keys share a value.
    const auto countFrom = [](int least) { return std::make_shared<IntStat>(least, Limits::max()); };
    const auto flag = [](bool value) { return std::make_shared<BoolStat>(value); };
    // The stats hold the values, so each run starts from the defaults and what its own store has kept.
    static PerRun<Plugins::KeshStats::StatTable> stats;
    // Only an empty table is filled. Later calls in the same run return the same table, with the
    // values it holds by then.
    if (stats->empty())
        *stats = {
            {StatKeys::CurrencyAmount, countFrom(0)},
            {StatKeys::PlayerLevel, countFrom(1)},
            {StatKeys::PiggyBankFillAmount, countFrom(0)},
            {StatKeys::FirstLevelCompleted, flag(false)},
            {StatKeys::Vibration, flag(true)},
            {StatKeys::IsOnGuardLevel, flag(false)},
            {StatKeys::PlayedGuardLevel, countFrom(1)},
            {StatKeys::CoffinIndex, countFrom(1)},
            {StatKeys::SecondChanceUsed, flag(false)},
        };
    return *stats;
}

} // namespace Game::Scripts::Models
