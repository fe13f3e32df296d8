/*
 * Turns records into text, reads them back from the preference store and adds up counts that may
 * have come from there.
 */
#include "services/gm/stored_records.hpp"

#include "core/zep_log.hpp"
#include "engine/platform/preferences.hpp"

#include <limits>

#include <fmt/format.h>

namespace ZephyrGM {
namespace {

const ZephyrLog::ZepLog Log{"ZepGm", ZephyrLog::DebugLevels::Debug};

} // namespace

std::string ToText(const Record& record) {
    return record.dump(-1, ' ', false, Record::error_handler_t::replace);
}

Json::array_t LoadRecords(std::string_view key, std::string_view member) {
    const Json stored = ParseJson(Engine::Preferences::GetText(key, "{}"));
    // Nothing stored reads as "{}" and is no error, unlike a missing or malformed list.
    if (stored == Json::object())
        return {};
    const Json* list = FindMember(stored, member);
    const bool isList = list && list->is_array();
    Json::array_t records = isList ? list->get<Json::array_t>() : Json::array_t{};
    const auto dropped = std::erase_if(records, [](const Json& record) { return !record.is_object(); });
    if (!isList || dropped > 0)
        Log.Error(fmt::format("Unreadable data under \"{}\" is left out.", key));
    return records;
}

// Added in 64 bits, so the sum cannot overflow before it is capped: -5 and 3 give 3, and the
// largest int plus 1 stays the largest int.
int AddCounts(int a, int b) {
    const std::int64_t sum = std::int64_t{std::max(a, 0)} + std::max(b, 0);
    return static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max()));
}

} // namespace ZephyrGM
