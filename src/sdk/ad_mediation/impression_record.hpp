#pragma once

#include <optional>
#include <string>

namespace Sdk {

/// What the mediation knows about one view of an ad. A text that it does not know is empty.
struct ImpressionRecord {
    /// Never throws: a field that is missing or of the wrong type stays empty.
    static ImpressionRecord FromJson(const std::string& json);
    /// The fields as `FromJson` reads them.
    std::string ToJson() const;

    std::optional<std::string> JsonRepresentation;
    std::string AdUnitName;
    /// "Banner", "Fullscreen" or "Rewarded Video".
    std::string AdUnitFormat;
    std::string NetworkName;
    std::string AdGroupType;
    std::string Currency;
    /// How the revenue was arrived at.
    std::string Precision;
    std::optional<double> PublisherRevenue;
};

} // namespace Sdk
