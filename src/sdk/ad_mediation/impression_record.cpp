/*
 * Converts impression records to and from JSON, with one table of keys and members driving both
 * directions, so that a text field added there is read and written alike.
 */
#include "sdk/ad_mediation/impression_record.hpp"

#include <nlohmann/json.hpp>

namespace Sdk {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* RevenueKey = "revenue";
constexpr std::pair<const char*, std::string ImpressionRecord::*> TextFields[] = {
    {"unitName", &ImpressionRecord::AdUnitName}, {"format", &ImpressionRecord::AdUnitFormat},
    {"network", &ImpressionRecord::NetworkName}, {"groupType", &ImpressionRecord::AdGroupType},
    {"currency", &ImpressionRecord::Currency},   {"precision", &ImpressionRecord::Precision}};

} // namespace

ImpressionRecord ImpressionRecord::FromJson(const std::string& json) {
    ImpressionRecord record{.JsonRepresentation = json};
    // Malformed text gives a discarded value, in which find meets nothing, so the record keeps
    // only the raw text.
    const auto object = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
    for (const auto& [key, field] : TextFields) {
        if (const auto value = object.find(key); value != object.end() && value->is_string())
            value->get_to(record.*field);
    }
    if (const auto value = object.find(RevenueKey); value != object.end() && value->is_number())
        record.PublisherRevenue = value->get<double>();
    return record;
}

std::string ImpressionRecord::ToJson() const {
    Json object;
    for (const auto& [key, field] : TextFields)
        object[key] = this->*field;
    // An unknown revenue is left out rather than written as 0, so FromJson reads it back as
    // unknown.
    if (PublisherRevenue)
        object[RevenueKey] = *PublisherRevenue;
    // Invalid UTF-8 is replaced; the default handler would throw.
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace Sdk
