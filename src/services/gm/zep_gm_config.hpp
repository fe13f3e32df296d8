/*
 * Joins the identity of one run, held in members, with static accessors to values in the
 * preference store. The static part needs no instance, so the platform checks and stored values
 * can be used before a config exists. Getters and setters meet in a few private helpers, which fix
 * how a text, a flag and a date are stored.
 */
#pragma once

#include "core/date.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/scene/event.hpp"

namespace ZephyrGM {

/// Who this device is to the tracker. There is one for each run; what outlasts the run is static.
class ZepGmConfig : public Engine::Tracked {
public:
    /// What the platform answers when the player refuses tracking.
    static constexpr std::string_view RefusedAdvertisingId = "00000000-0000-0000-0000-000000000000";
    /// A real advertising id has been stored.
    static inline Engine::Event<> AdvertisingIdReceived;

    /// Marks the first launch, and asks the platform for the advertising id.
    ZepGmConfig(int gameId, std::string secretKey);

    // Both are 0 until a handshake reply brings a test id; they are not written to the store.
    int AbTestId = 0;
    int AbTestGroup = 0;

    int GameId() const { return _gameId; }
    /// Never to be logged or stored.
    const std::string& SecretKey() const { return _secretKey; }
    const std::string& DeviceId() const { return _deviceId; }
    // Fixed at construction, so it stays true for the whole first run although the mark is already
    // stored.
    bool IsFirstSession() const { return _isFirstSession; }
    // Whether the platform has answered, be it with an id or a refusal. It says nothing about an
    // id stored by an earlier run.
    bool IsAdvertisingIdReceived() const { return _isAdvertisingIdReceived; }
    void OnAdvertisingIdReceived(const Engine::Device::AdvertisingId& answer);

    static std::string DeviceModel();
    static std::string DeviceOs();
    static std::string Language();
    static bool IsAndroid();
    static bool IsIPhone();
    static int PlatformId();
    static constexpr int Environment() { return 3; }
    /// The application's version up to its second point: 1.2.3 is 1.2.
    static float ClientVersion();
    /// Whole days since the date of the first launch.
    static int UserAge();
    // `RefSource`, or "Organic" where that is empty.
    static std::string GetNonEmptyRefSource();

    // In the preference store. A text that is absent reads as empty, a date as now. Dates keep no time of day.

    static std::string AdvertisingId() { return Text(AdvertisingIdKey); }
    static std::string ConversionData() { return Text(ConversionDataKey); }
    static std::string RefSource() { return Text(RefSourceKey); }
    static std::string RefCampaign() { return Text(RefCampaignKey); }
    static std::string RefAdGroup() { return Text(RefAdGroupKey); }
    static std::string RefCreative() { return Text(RefCreativeKey); }
    static std::string PushToken() { return Text(PushTokenKey); }
    // Empty until the first config on this installation has been constructed.
    static std::string SavedDeviceId() { return Text(DeviceIdKey); }
    static ZephyrUtils::Date InitialLaunchTime() { return Day(InitialLaunchTimeKey); }
    // Written when the application is paused or quits.
    static ZephyrUtils::Date LastActiveAt() { return Day(LastActiveAtKey); }
    static bool IsAttributionUpdated() { return Flag(IsAttributionUpdatedKey); }
    static bool IsPushTokenSent() { return Flag(IsPushTokenSentKey); }
    // Set once the tracker has accepted a handshake that carried an advertising id.
    static bool IsAdvertisingIdUpdated() { return Flag(AdvertisingIdUpdatedKey); }

    // Only stores the text. `OnAdvertisingIdReceived` is what marks the answer as received and
    // raises the event.
    static void SetAdvertisingId(std::string_view id) { Store(AdvertisingIdKey, id); }
    static void SetConversionData(std::string_view json) { Store(ConversionDataKey, json); }
    static void SetRefSource(std::string_view source) { Store(RefSourceKey, source); }
    static void SetRefCampaign(std::string_view campaign) { Store(RefCampaignKey, campaign); }
    static void SetRefAdGroup(std::string_view adGroup) { Store(RefAdGroupKey, adGroup); }
    static void SetRefCreative(std::string_view creative) { Store(RefCreativeKey, creative); }
    static void SetPushToken(std::string_view token) { Store(PushTokenKey, token); }
    static void SetSavedDeviceId(std::string_view id) { Store(DeviceIdKey, id); }
    // The long date form drops the time of day and must remain something that `Day` can parse.
    static void SetInitialLaunchTime(ZephyrUtils::Date time) { Store(InitialLaunchTimeKey, time.ToLongDateString()); }
    static void SetLastActiveAt(ZephyrUtils::Date time) { Store(LastActiveAtKey, time.ToLongDateString()); }
    static void SetIsAttributionUpdated(bool isUpdated) { StoreFlag(IsAttributionUpdatedKey, isUpdated); }
    static void SetIsPushTokenSent(bool isSent) { StoreFlag(IsPushTokenSentKey, isSent); }
    static void SetIsAdvertisingIdUpdated(bool isUpdated) { StoreFlag(AdvertisingIdUpdatedKey, isUpdated); }

private:
    // These names are the storage format on players' devices. Renaming one loses its value: with
    // another `DeviceIdKey`, for instance, the saved id would no longer be found and the platform
    // would be asked again.
    static constexpr auto AdvertisingIdKey = "gmAdvertisingId";
    static constexpr auto ConversionDataKey = "gmConversionData";
    static constexpr auto RefSourceKey = "gmRefSource";
    static constexpr auto RefCampaignKey = "gmRefCampaign";
    static constexpr auto RefAdGroupKey = "gmRefAdGroup";
    static constexpr auto RefCreativeKey = "gmRefCreative";
    static constexpr auto PushTokenKey = "gmPushToken";
    static constexpr auto DeviceIdKey = "gmDeviceId";
    static constexpr auto InitialLaunchTimeKey = "gmInitialLaunchTime";
    static constexpr auto LastActiveAtKey = "gmLastActiveAt";
    static constexpr auto IsAttributionUpdatedKey = "gmIsAttributionUpdated";
    static constexpr auto IsPushTokenSentKey = "gmIsPushTokenSent";
    static constexpr auto AdvertisingIdUpdatedKey = "gmAdvertisingIdUpdated";
    // Only the presence of this key counts. The 0 stored under it does not mean false.
    static constexpr auto IsFirstTimeKey = "gmIsFirstTime";

    static std::string Text(const char* key) { return Engine::Preferences::GetText(key); }
    // Exactly 1 is true, which matches `StoreFlag`, where the bool converts to 1 or 0.
    static bool Flag(const char* key) { return Engine::Preferences::GetInt(key) == 1; }
    static ZephyrUtils::Date Day(const char* key);
    static void Store(const char* key, std::string_view text) { Engine::Preferences::SetText(key, text); }
    static void StoreFlag(const char* key, bool flag) { Engine::Preferences::SetInt(key, flag); }

    // Keep the order of these members in step with the constructor's initializer list, since
    // members are initialized as declared here.
    int _gameId;
    std::string _secretKey;
    std::string _deviceId;
    bool _isFirstSession;
    bool _isAdvertisingIdReceived = false;
};

} // namespace ZephyrGM
