/*
 * Gathers what the handshake reports about the device and its installation, partly from the
 * platform and partly from the preference store. Constructing a config settles the device id and
 * the first launch, then asks for the advertising id, whose answer comes to
 * `OnAdvertisingIdReceived`.
 */
#include "services/gm/zep_gm_config.hpp"

#include "core/device_utility.hpp"
#include "core/zep_log.hpp"
#include "engine/application.hpp"
#include "services/gm/zep_gm.hpp"

#include <fmt/format.h>

using namespace Engine;
using namespace ZephyrUtils;

namespace ZephyrGM {
namespace {

constexpr int IPhoneId = 1;
constexpr int AndroidId = 2;

const ZephyrLog::ZepLog Log{"ZepGmConfig", ZephyrLog::DebugLevels::Debug};

} // namespace

// A saved device id wins over the platform's, so the device keeps its identity even if the
// platform later reports another.
ZepGmConfig::ZepGmConfig(int gameId, std::string secretKey)
    : _gameId(gameId), _secretKey(std::move(secretKey)), _deviceId(SavedDeviceId()),
      _isFirstSession(!Preferences::HasKey(IsFirstTimeKey)) {
    if (_deviceId.empty()) {
        _deviceId = DeviceUtility::GetDeviceUniqueId();
        SetSavedDeviceId(_deviceId);
    }
    // The flag was read before the key is written here, so it stays true for this object while the
    // next one sees false.
    if (_isFirstSession) {
        Preferences::SetInt(IsFirstTimeKey, 0);
        SetInitialLaunchTime(Date::UtcNow());
    }
    Device::RequestAdvertisingId({this, &ZepGmConfig::OnAdvertisingIdReceived});
}

void ZepGmConfig::OnAdvertisingIdReceived(const Device::AdvertisingId& answer) {
    Log.Debug(fmt::format("Advertising Id Received. Id: {}, TrackingEnabled: {}", answer.id,
                          ZephyrLog::TrueOrFalse(answer.isTrackingEnabled)));
    // Set for a refusal too, since the handshake on iPhone waits for an answer, not for an id.
    _isAdvertisingIdReceived = true;
    // An id stored earlier is dropped, so later handshakes leave the field out. No event is
    // raised.
    if (answer.id == RefusedAdvertisingId)
        return Preferences::Delete(AdvertisingIdKey);
    SetAdvertisingId(answer.id);
    AdvertisingIdReceived.Raise();
}

std::string ZepGmConfig::DeviceModel() {
    return DeviceUtility::GetDeviceModel();
}

std::string ZepGmConfig::DeviceOs() {
    return DeviceUtility::GetDeviceOs();
}

std::string ZepGmConfig::Language() {
    return Device::Describe().language;
}

bool ZepGmConfig::IsAndroid() {
    return Device::Describe().platform == "Android";
}

bool ZepGmConfig::IsIPhone() {
    return Device::Describe().platform == "iPhone";
}

int ZepGmConfig::PlatformId() {
    if (IsIPhone())
        return IPhoneId;
    return IsAndroid() ? AndroidId : ZepGm::SimulatePlatform;
}

// A version with fewer than two points is parsed whole. Text that is not a number gives 0.
float ZepGmConfig::ClientVersion() {
    const std::string& version = Application::Version();
    const std::size_t secondPoint = version.find('.', version.find('.') + 1);
    return ParseText<float>(version.substr(0, secondPoint)).value_or(0);
}

// Since the stored date has no time of day, a first launch at 23:00 counts as one day old from
// midnight UTC.
int ZepGmConfig::UserAge() {
    const Date firstLaunch = InitialLaunchTime();
    return static_cast<int>(std::chrono::duration_cast<std::chrono::days>(Date::UtcNow() - firstLaunch).count());
}

std::string ZepGmConfig::GetNonEmptyRefSource() {
    const std::string source = RefSource();
    return source.empty() ? "Organic" : source;
}

// Text that cannot be parsed is treated like an absent date.
Date ZepGmConfig::Day(const char* key) {
    return Date::Parse(Text(key)).value_or(Date::UtcNow());
}

} // namespace ZephyrGM
