/*
 * Holds the game's settings in two layers: the scene's, given through the constructor, and the
 * tracker's, read by FromJson and laid on top with CopyFrom. A text or version that is missing
 * from the upper layer leaves the lower one showing, while switches are replaced outright. Apart
 * from CopyFrom and assignment, nothing changes an object after it is made.
 */
#pragma once

#include <string>
#include <string_view>

namespace ZephyrGM {

/// The game's settings on the tracker, laid over what the scene gave.
class ZepGmGameSettings {
public:
    ZepGmGameSettings() = default;
    // Sets what the scene knows; the event texts, the minimum version and the other switches keep
    // their defaults until CopyFrom.
    ZepGmGameSettings(std::string appStoreId, bool legacyMarketingEnabled, bool subscriptionEnabled,
                      bool persistentProgressEnabled);
    /// What is absent or unreadable is empty, zero or false.
    static ZepGmGameSettings FromJson(std::string_view text);

    /// Takes the texts and the minimum version that `other` has, and every switch but persistent progress.
    void CopyFrom(const ZepGmGameSettings& other);

    // The texts are returned by reference: a later CopyFrom changes what the caller sees, and the
    // reference must not outlive the settings.
    const std::string& AdjustFirstOpenEventToken() const { return _adjustFirstOpenEvent; }
    const std::string& AdjustFirstLevelCompletedEvent() const { return _adjustFirstLevelCompletedEvent; }
    const std::string& AdjustInterstitialAttemptEvent() const { return _adjustInterstitialAttemptEvent; }
    const std::string& AdjustInterstitialShowEvent() const { return _adjustInterstitialShowEvent; }
    const std::string& AdjustRewardedShowEvent() const { return _adjustRewardedShowEvent; }
    const std::string& AdjustPaymentInitEventToken() const { return _adjustPaymentInitEvent; }
    const std::string& AdjustGiftEventToken() const { return _adjustGiftEvent; }
    const std::string& AppStoreId() const { return _appStoreId; }
    float MinClientVersion() const { return _minClientVersion; }
    bool TrackProgress() const { return _trackProgress; }
    bool PushEnabled() const { return _pushEnabled; }
    bool LiveTuneEnabled() const { return _liveTuneEnabled; }
    bool SubscriptionEnabled() const { return _subscriptionEnabled; }
    bool LeaderboardEnabled() const { return _leaderboardEnabled; }
    bool LegacyMarketingEnabled() const { return _legacyMarketingEnabled; }
    // Comes from the constructor alone, as the tracker's JSON has no say in it.
    bool PersistentProgressEnabled() const { return _persistentProgressEnabled; }

private:
    /// The members by their names in JSON.
    static auto Texts();
    static auto Switches();

    std::string _adjustFirstOpenEvent;
    std::string _adjustFirstLevelCompletedEvent;
    std::string _adjustInterstitialAttemptEvent;
    std::string _adjustInterstitialShowEvent;
    std::string _adjustRewardedShowEvent;
    std::string _adjustPaymentInitEvent;
    std::string _adjustGiftEvent;
    std::string _appStoreId;
    // Zero means no minimum was given, so CopyFrom does not pass it on.
    float _minClientVersion = 0;
    bool _trackProgress = false;
    bool _pushEnabled = false;
    bool _liveTuneEnabled = false;
    bool _subscriptionEnabled = false;
    bool _leaderboardEnabled = false;
    bool _legacyMarketingEnabled = false;
    bool _persistentProgressEnabled = false;
};

} // namespace ZephyrGM
