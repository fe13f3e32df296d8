/*
 * Compares what a killed game had printed with what its store holds. ToldStarts turns the captured
 * output into standings, and Check tests a stored standing against the last of them and against
 * the amounts that earlier calls saw. Those amounts stay in the ledger between calls, so one
 * ledger has to follow one store through its kills.
 */
#include "killtest/road_ledger.hpp"

#include "killtest/store.hpp"

#include <fmt/format.h>

namespace Killtest {
namespace {

/// As the playtest prints it: "started day 12 with 1830 coins".
std::optional<Standing> ReadStart(std::string_view line) {
    constexpr std::string_view Opening = "started day ";
    constexpr std::string_view Middle = " with ";
    constexpr std::string_view Closing = " coins";
    if (!line.starts_with(Opening) || !line.ends_with(Closing))
        return std::nullopt;
    line.remove_prefix(Opening.size());
    line.remove_suffix(Closing.size());
    // In "12 with 1830" the middle is found at 2, so the day is "12" and the coins start at 2 + 6
    // = 8.
    const std::size_t middle = line.find(Middle);
    if (middle == std::string_view::npos)
        return std::nullopt;
    const std::optional<std::int64_t> day = WholeNumber(line.substr(0, middle));
    const std::optional<std::int64_t> coins = WholeNumber(line.substr(middle + Middle.size()));
    if (!day || !coins)
        return std::nullopt;
    return Standing{.day = *day, .coins = *coins};
}

} // namespace

std::vector<Standing> ToldStarts(const std::string& output) {
    std::vector<Standing> starts;
    std::size_t begin = 0;
    // A line that the kill cut short has not been told.
    for (std::size_t end = output.find('\n'); end != std::string::npos; end = output.find('\n', begin)) {
        if (const std::optional<Standing> start = ReadStart(std::string_view{output}.substr(begin, end - begin)))
            starts.push_back(*start);
        begin = end + 1;
    }
    return starts;
}

std::vector<std::string> RoadLedger::Check(const Standing& stored, const std::optional<Standing>& started) {
    std::vector<std::string> faults;
    // After a told start of day 12 with 1830 coins, a stored day 11 is a fault, day 12 needs
    // exactly 1830 coins, and day 13 passes here with any amount.
    if (started && stored.day < started->day) {
        faults.push_back(
            fmt::format("day {} had started, but the store went back to day {}", started->day, stored.day));
    } else if (started && stored.day == started->day && stored.coins != started->coins) {
        faults.push_back(fmt::format("day {} started with {} coins, but the store kept {}", stored.day, started->coins,
                                     stored.coins));
    }
    // An amount that is already known is left as it was, so that it can still be compared.
    const auto [known, isNew] = _coinsOfDay.try_emplace(stored.day, stored.coins);
    if (!isNew && known->second != stored.coins) {
        faults.push_back(
            fmt::format("day {} was stored with {} coins, and later with {}", stored.day, known->second, stored.coins));
        // The new amount takes over, so a change is reported once and not at every later look.
        known->second = stored.coins;
    }
    return faults;
}

} // namespace Killtest
