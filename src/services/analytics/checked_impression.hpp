#pragma once

#include "core/zep_log.hpp"
#include "sdk/ad_mediation/impression_record.hpp"

namespace ZephyrAnalytics {

/// Reads a record afresh from its JSON text and logs its revenue. One without a format or a currency is an error.
std::optional<Sdk::ImpressionRecord> CheckedImpression(const Sdk::ImpressionRecord& record,
                                                       const ZephyrLog::ZepLog& log);

} // namespace ZephyrAnalytics
