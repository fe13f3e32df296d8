/*
 * Starts the analytics SDK and turns game and ad happenings into events. `Initialize` requests the
 * dependency check, whose callback publishes the app, and subscribes the two ad handlers. Finished
 * ads feed a watch count kept in the preferences, and tracked impressions are sent on as revenue
 * events.
 */
#include "game/flow/zep_firebase_controller.hpp"

#include "engine/platform/preferences.hpp"
#include "game/flow/player_data.hpp"
#include "services/ads/zep_ad_controller.hpp"

using namespace Game;
using namespace ZephyrAd;
using namespace Sdk::MobileAnalytics;

namespace Firebase::Initializer {
namespace {

// The stored count is found by this text, so changing it would lose sight of the counts already
// saved.
constexpr const char* RewardedWatchCountKey = "firebaseRewardedWatchCountKey";
const ZephyrLog::ZepLog ZepLog{"ZepFirebaseController", ZephyrLog::DebugLevels::Debug};

// On failure both fields keep their initial state, and only an error is logged.
void OnDependenciesChecked(Availability status) {
    if (status != Availability::Available)
        return Log::Error(fmt::format("Could not resolve all Firebase dependencies: {}", NameOf(status)));
    *ZepFirebaseController::FirebaseApp = &DefaultApp();
    *ZepFirebaseController::IsFirebaseAssigned = true;
}

} // namespace

void ZepFirebaseController::Initialize() {
    ZepLog.Debug("Initializing Firebase");
    CheckDependencies(&OnDependenciesChecked);
    ZepLog.Debug("Firebase dependencies resolved.");
    ZepAdController::AdFinished.Add(RunOwner(), &SendRewardedWatchedEvent);
    ZepAd::ImpressionTracked.Add(RunOwner(), &SendAdRevenue);
}

int ZepFirebaseController::RewardedWatchCount() {
    return Preferences::GetInt(RewardedWatchCountKey);
}

void ZepFirebaseController::SetRewardedWatchCount(int count) {
    Preferences::SetInt(RewardedWatchCountKey, count);
}

void ZepFirebaseController::SendLevelReachedEvent() {
    const int level = PlayerData::Instance().PlayerLevel();
    // The match is exact, so a level that is jumped over sends nothing, and a second call at the
    // same level sends the event again. Level 5 gives "reached_level_5".
    if (level == 3 || level == 5 || level == 10)
        SendCustomEvent(fmt::format("reached_level_{}", level));
}

void ZepFirebaseController::SendCustomEvent(const std::string& eventKey) {
    ZepLog.Debug("Sending event for Firebase Analytics triggered for event: " + eventKey);
    ZepLog.Debug(eventKey + " event sent to Firebase.");
    LogEvent(eventKey);
}

void ZepFirebaseController::SendCustomEventWithParameter(const std::string& eventKey, const std::string& paramName,
                                                         int paramValue) {
    ZepLog.Debug(
        fmt::format("Sending event with parameter {} and value {} for Firebase Analytics triggered for event: {}",
                    paramName, paramValue, eventKey));
    ZepLog.Debug(fmt::format("You are in debug mode, event {} not sent to Firebase.", eventKey));
}

void ZepFirebaseController::SendRewardedWatchedEvent(AdFormat format, AdUserResult result) {
    ZepLog.Debug(fmt::format("AdWatched: adFormat={}, adUserResult={}", NameOf(format), NameOf(result)));
    // Other formats, and videos not watched, are logged above but not counted.
    if (format != AdFormat::RewardedVideo || result != AdUserResult::Watched)
        return;
    // The count is stored before it is reported, so the total includes this video: after 4 earlier
    // ones it is 5. At the int limit it stays there.
    SetRewardedWatchCount(SaturatingSum(RewardedWatchCount(), 1));
    SendCustomEventWithParameter("rewarded_video_watched", "totalWatchCount", RewardedWatchCount());
}

void ZepFirebaseController::SendAdRevenue(const std::string& /*adUnitId*/, const Sdk::ImpressionRecord& impression) {
    // An impression without a network name is put down to the platform itself, and one without a
    // revenue counts as 0 instead of being dropped.
    const std::vector<Parameter> parameters{
        {"ad_platform", "MoPub"},
        {"ad_source", impression.NetworkName.empty() ? "MoPub" : impression.NetworkName},
        {"ad_unit_name", impression.AdUnitName},
        {"ad_format", impression.AdUnitFormat},
        {"value", impression.PublisherRevenue.value_or(0)},
        {"currency", impression.Currency},
        {"precision", impression.Precision},
    };
    // The same impression goes out under two names, so adding up the revenue of both events would
    // count it twice.
    LogEvent("ad_impression", parameters);
    LogEvent("custom_ad_impression", parameters);
}

} // namespace Firebase::Initializer
