#pragma once

#include "services/json_reading.hpp"

/// For the records that wait in the preference store until the tracker has them.
namespace ZephyrGM {

/// Keeps its members in the order given, which is the order on the wire.
using Record = nlohmann::ordered_json;

/// Bytes that are not UTF-8 are replaced.
std::string ToText(const Record& record);
/// The objects in the array `member` of the JSON stored under `key`. What is unreadable is logged and left out.
Json::array_t LoadRecords(std::string_view key, std::string_view member);
/// The sum of two counts, held between 0 and the largest int: a stored one may be anything.
int AddCounts(int a, int b);

} // namespace ZephyrGM
