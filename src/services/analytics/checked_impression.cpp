/*
 * Acts as a gate for impression records: the caller gets the parsed copy, or nothing after a
 * logged error.
 */
#include "services/analytics/checked_impression.hpp"

#include <fmt/format.h>

namespace ZephyrAnalytics {

std::optional<Sdk::ImpressionRecord> CheckedImpression(const Sdk::ImpressionRecord& record,
                                                       const ZephyrLog::ZepLog& log) {
    const std::string json = record.JsonRepresentation.value_or("");
    const auto parsed = Sdk::ImpressionRecord::FromJson(json);
    if (parsed.AdUnitFormat.empty() || parsed.Currency.empty()) {
        log.Error("ImpressionData is invalid. JSON: " + json, "OnImpressionTrackedEvent");
        return {};
    }
    // Revenue may be missing without making the record invalid; it is then logged as empty text
    // and as a price of 0.
    const std::optional<double> revenue = parsed.PublisherRevenue;
    log.Debug("Publisher Revenue: " + (revenue ? fmt::to_string(*revenue) : ""));
    log.Debug(fmt::format("Impression Price: {}", static_cast<float>(revenue.value_or(0))));
    return parsed;
}

} // namespace ZephyrAnalytics
