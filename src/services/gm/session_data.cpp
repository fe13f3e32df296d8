/*
 * Turns impression records and sessions into compact JSON and back. Each container writes its
 * records as an array under the same member name, and Load reads them from the preference store by
 * way of LoadRecords. A session carries its impressions as ready JSON text, so they are nested as
 * a string and not as an object. The letters must match between ToJson and Load, or stored records
 * lose those values.
 */
#include "services/gm/session_data.hpp"

#include "services/gm/stored_records.hpp"

#include <fmt/format.h>

namespace ZephyrGM::Models::UpdateSession {
namespace {

constexpr auto ListMember = "impressionDataList";

std::string ContainerText(const Record& list) {
    // A list that never got a record is null, for which empty() is true as well; the first
    // push_back makes it an array.
    return list.empty() ? "{}" : ToText({{ListMember, list}});
}

/// The number that the float prints as, so 0.1 is not sent as 0.10000000149. JSON has only finite numbers.
double Widened(float number) {
    return ParseText<double>(fmt::to_string(number)).value_or(0);
}

} // namespace

// Group type and SDK version stay those of the first impression. Counts of 2 and 1 with revenues
// of 15 and 20 become a count of 3 and a revenue of 35.
void ImpressionDataContainer::Merge(const ImpressionData& impression) {
    const auto known = std::ranges::find_if(impressionDataList, [&](const ImpressionData& other) {
        return other.AdNetwork == impression.AdNetwork && other.AdUnitFormat == impression.AdUnitFormat;
    });
    if (known == impressionDataList.end())
        return impressionDataList.push_back(impression);
    known->WatchCount = AddCounts(known->WatchCount, impression.WatchCount);
    known->AdRevenue += impression.AdRevenue;
}

std::string ImpressionDataContainer::ToJson() const {
    Record list;
    for (const ImpressionData& impression : impressionDataList)
        list.push_back({{"n", impression.AdNetwork},
                        {"f", impression.AdUnitFormat},
                        {"c", impression.WatchCount},
                        {"g", impression.AdGroupType},
                        {"v", impression.MopubSdkVersion},
                        {"r", Widened(impression.AdRevenue)}});
    return ContainerText(list);
}

ImpressionDataContainer ImpressionDataContainer::Load(std::string_view preferenceKey) {
    ImpressionDataContainer container;
    for (const Json& record : LoadRecords(preferenceKey, ListMember)) {
        ImpressionData& impression = container.impressionDataList.emplace_back();
        ReadMemberInto(record, "n", impression.AdNetwork);
        ReadMemberInto(record, "f", impression.AdUnitFormat);
        ReadMemberInto(record, "c", impression.WatchCount);
        ReadMemberInto(record, "g", impression.AdGroupType);
        ReadMemberInto(record, "v", impression.MopubSdkVersion);
        ReadMemberInto(record, "r", impression.AdRevenue);
    }
    return container;
}

std::string SentSessionDataContainer::ToJson() const {
    Record list;
    for (const SentSessionData& session : SentImpressionDataList)
        list.push_back({{"k", session.Key}, {"d", session.Duration}, {"i", session.ImpressionData}});
    return ContainerText(list);
}

SentSessionDataContainer SentSessionDataContainer::Load(std::string_view preferenceKey) {
    SentSessionDataContainer container;
    for (const Json& record : LoadRecords(preferenceKey, ListMember)) {
        // Starts with the text of a container without impressions, so that the member is valid
        // JSON before anything is read.
        SentSessionData session{.ImpressionData = "{}"};
        ReadMemberInto(record, "k", session.Key);
        ReadMemberInto(record, "d", session.Duration);
        ReadMemberInto(record, "i", session.ImpressionData);
        if (!session.Key.empty())
            container.SentImpressionDataList.push_back(std::move(session));
    }
    return container;
}

} // namespace ZephyrGM::Models::UpdateSession
