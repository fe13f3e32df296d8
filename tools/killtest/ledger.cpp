/*
 * Turns the game's stored text and the text that trackers accepted into tallies, then compares the
 * two. `StoredReports` and `Receipts::Count` build their unit names through the same helpers, so a
 * unit is spelt alike on both sides; a name that differed on one side would show up as a loss.
 * `Ledger::Check` adds up what has left the store from look to look and holds it against all that
 * has arrived.
 */
#include "killtest/ledger.hpp"

#include "killtest/store.hpp"

#include <sstream>

#include <fmt/format.h>

namespace Killtest {
namespace {

using Json = nlohmann::json;

constexpr auto PlaySeconds = "play seconds";

/// Null for what is not JSON.
Json Parse(std::string_view text) {
    // Text that does not parse gives a value that is neither object nor array, so `Items` makes an
    // empty list of it and nothing is counted.
    return Json::parse(text, nullptr, /*allow_exceptions=*/false);
}

std::string Text(const Json& object, const char* member) {
    const auto found = object.find(member);
    return found != object.end() && found->is_string() ? found->get<std::string>() : "";
}

std::int64_t Number(const Json& object, const char* member) {
    const auto found = object.find(member);
    return found != object.end() && found->is_number_integer() ? found->get<std::int64_t>() : 0;
}

/// The objects of the array `member`, or of `json` itself if that is an array.
Json::array_t Items(const Json& json, const char* member) {
    const Json* list = &json;
    if (json.is_object())
        list = json.contains(member) ? &json.at(member) : nullptr;
    Json::array_t items;
    if (list && list->is_array()) {
        for (const Json& item : *list) {
            if (item.is_object())
                items.push_back(item);
        }
    }
    return items;
}

void AddSteps(Tally& tally, const Json& steps) {
    for (const Json& step : Items(steps, "m_values"))
        tally[fmt::format("step {} {}", Text(step, "stepName"), Number(step, "status"))] += Number(step, "stepCount");
}

void AddImpressions(Tally& tally, const Json& impressions) {
    for (const Json& impression : Items(impressions, "impressionDataList"))
        tally[fmt::format("ad {} {}", Text(impression, "n"), Text(impression, "f"))] += Number(impression, "c");
}

// Member "i" is a string that itself holds JSON, hence the second parse. Its impressions and the
// seconds in "d" go to the same units as those stored outside a record, so moving them into a
// record leaves their totals unchanged.
void AddRecord(Tally& tally, const Json& record) {
    ++tally[fmt::format("record {}", Text(record, "k"))];
    tally[PlaySeconds] += Number(record, "d");
    AddImpressions(tally, Parse(Text(record, "i")));
}

void AddConfirmations(Tally& tally, const std::string& keys) {
    std::istringstream stream{keys};
    for (std::string key; std::getline(stream, key, ',');) {
        if (!key.empty())
            ++tally[fmt::format("confirmation {}", key)];
    }
}

std::string Find(const Entries& entries, const char* key) {
    const auto entry = entries.find(key);
    return entry == entries.end() ? "" : entry->second;
}

} // namespace

Tally StoredReports(const Entries& entries) {
    Tally tally;
    AddSteps(tally, Parse(Find(entries, "gmPlayerProgress")));
    AddImpressions(tally, Parse(Find(entries, "gmRawImpressionData")));
    // A negative duration counts as 0, so that it cannot hide seconds held in the records.
    tally[PlaySeconds] += std::max<std::int64_t>(WholeNumber(Find(entries, "gmSessionDuration")).value_or(0), 0);
    for (const Json& record : Items(Parse(Find(entries, "gmSentImpressionData")), "impressionDataList"))
        AddRecord(tally, record);
    AddConfirmations(tally, Find(entries, "gmUpdatedSessionDataKeys"));
    return tally;
}

void Receipts::Take(const TestTracker& tracker) {
    for (const auto& [path, field] : {std::pair{"updatePlayerProgress", "progress"},
                                      {"updateSessionData", "sessionData"},
                                      {"updateSessionDataSuccess", "keys"}}) {
        const std::vector<std::string> values = tracker.Accepted(path, field);
        // `seen` refers into the map, so the position lasts between calls: with 3 seen and 5
        // accepted, only indices 3 and 4 are counted.
        for (std::size_t& seen = _seen[path]; seen < values.size(); ++seen)
            Count(path, values[seen]);
    }
}

void Receipts::Count(const std::string& path, const std::string& field) {
    if (path == "updatePlayerProgress")
        return AddSteps(_counted, Parse(field));
    if (path == "updateSessionDataSuccess")
        return AddConfirmations(_counted, field);
    for (const Json& record : Items(Parse(field), "impressionDataList"))
        AddRecord(_counted, record);
}

Tally Ledger::Check(const Tally& stored, const Tally& received) {
    const auto count = [](const Tally& tally, const std::string& unit) {
        const auto found = tally.find(unit);
        return found == tally.end() ? 0 : found->second;
    };
    // Only a fall since the last look counts as leaving; a rise adds 0. This must run before
    // `_stored` is replaced.
    for (const auto& [unit, amount] : _stored)
        _departed[unit] += std::max<std::int64_t>(amount - count(stored, unit), 0);
    _stored = stored;
    Tally missing;
    for (auto& [unit, departed] : _departed) {
        const std::int64_t arrived = count(received, unit);
        if (departed > arrived) {
            missing[unit] = departed - arrived;
            // Lowered so that the same loss is given once. If 5 were stored, then 3, with 1
            // received, 2 have departed and 1 is missing; the next look starts from 1.
            departed = arrived;
        }
    }
    return missing;
}

} // namespace Killtest
