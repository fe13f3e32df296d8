#pragma once

#include <string>
#include <vector>

/// The records of session reporting. In JSON their members have one-letter names, and a container without records is
/// "{}".
namespace ZephyrGM::Models::UpdateSession {

/// One ad impression, or the sum of several of the same network and format.
struct ImpressionData {
    std::string AdNetwork;
    std::string AdUnitFormat;
    int WatchCount = 0;
    std::string AdGroupType;
    std::string MopubSdkVersion;
    /// The publisher's revenue times 10,000.
    float AdRevenue = 0;
};

struct ImpressionDataContainer {
    std::vector<ImpressionData> impressionDataList;

    /// Adds to the entry of the same network and format, if there is one.
    void Merge(const ImpressionData& impression);
    std::string ToJson() const;
    static ImpressionDataContainer Load(std::string_view preferenceKey);
};

/// A stretch of play that the tracker has not taken yet.
struct SentSessionData {
    /// The player id and the server's time in seconds, as in "512884_1766236800".
    std::string Key;
    /// Seconds.
    int Duration = 0;
    /// The JSON text of an `ImpressionDataContainer`.
    std::string ImpressionData;
};

struct SentSessionDataContainer {
    std::vector<SentSessionData> SentImpressionDataList;

    std::string ToJson() const;
    static SentSessionDataContainer Load(std::string_view preferenceKey);
};

} // namespace ZephyrGM::Models::UpdateSession
