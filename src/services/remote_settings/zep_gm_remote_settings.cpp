/*
 * Fills the settings from the handshake's reply, or from the stored copy once the status reports a
 * wait for the internet or a failure. Both ways lead through `Adopt` and end in
 * `SetRemoteSettingsReceived`, so listeners find the new settings in place. A reply that comes
 * after an offline start replaces the copy's settings and is announced as a second delivery. The
 * typed getters share one lookup, `Find`.
 */
#include "services/remote_settings/zep_gm_remote_settings.hpp"

#include "engine/platform/preferences.hpp"

using namespace Engine;

namespace ZephyrGM::RemoteSettings {
namespace {

/// Both the member of the reply and the stored copy.
constexpr auto RemoteSettingsKey = "settings";

} // namespace

ZepGmRemoteSettings::ZepGmRemoteSettings(ZepGm::InitializedEvent& initialized, ZepGm::StatusEvent& statusChanged)
    : _statusChanged(statusChanged) {
    initialized.Once(this, &ZepGmRemoteSettings::KeshGmOnInitialized);
    statusChanged.Add(this, &ZepGmRemoteSettings::KeshGmOnStatusChanged);
}

// The pointer leads into `_settings`, so it holds only until the next `Adopt`. Before a delivery
// with settings, each lookup logs an error and finds nothing.
const Json* ZepGmRemoteSettings::Find(std::string_view key) const {
    if (IsRemoteSettingsReceived())
        return FindMember(_settings, key);
    Log.Error("KeshRemoteSettings did NOT received!");
    return nullptr;
}

template <class T>
T ZepGmRemoteSettings::Get(std::string_view key, T fallback) const {
    const Json* value = Find(key);
    // With a fallback of 5, `GetInt` gives 5 for a key that is not found, but 0 for a text that is
    // no number.
    return value ? ParseText<T>(TextOf(*value)).value_or(T{}) : fallback;
}

bool ZepGmRemoteSettings::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

int ZepGmRemoteSettings::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

float ZepGmRemoteSettings::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

bool ZepGmRemoteSettings::GetBool(std::string_view key, bool fallback) const {
    return Get(key, fallback);
}

std::string ZepGmRemoteSettings::GetString(std::string_view key, std::string fallback) const {
    return Get(key, std::move(fallback));
}

Json ZepGmRemoteSettings::GetObject(std::string_view key, Json fallback) const {
    const Json* value = Find(key);
    return value && value->is_object() ? *value : fallback;
}

Json::array_t ZepGmRemoteSettings::GetElements(std::string_view key) const {
    const Json* value = Find(key);
    if (value && value->is_array())
        return value->get<Json::array_t>();
    if (value)
        Log.Error("Incoming object is NOT list!!!!");
    return {};
}

void ZepGmRemoteSettings::KeshGmOnInitialized(const Json& reply, const ZepGmGameSettings& /*gameSettings*/) {
    // After a successful handshake, a later failure must not put the stored copy in place of the
    // reply.
    _statusChanged.Remove(this, &ZepGmRemoteSettings::KeshGmOnStatusChanged);
    const auto text = ReadMember<std::string>(reply, RemoteSettingsKey);
    if (!text) {
        // After an offline start, a reply without settings changes nothing: those from the copy
        // stay in force and no second delivery is announced.
        Log.Debug("Server did NOT return any RemoteSettings");
        // The start-up gate waits for a delivery, even an empty one.
        if (!_hasStartedOffline)
            SetRemoteSettingsReceived(false);
        return;
    }
    Adopt(*text);
    // The text is stored as it came, so an offline launch parses it again through `Adopt`.
    Preferences::SetText(RemoteSettingsKey, *text);
    SetRemoteSettingsReceived(true);
}

void ZepGmRemoteSettings::KeshGmOnStatusChanged(InitializationStatus status) {
    if (status != InitializationStatus::WaitingToConnectInternet && status != InitializationStatus::Failed)
        return;
    // Only the first such status counts. The listener for the handshake stays, so a later success
    // can still deliver.
    _statusChanged.Remove(this, &ZepGmRemoteSettings::KeshGmOnStatusChanged);
    InitializeInOfflineMode();
}

void ZepGmRemoteSettings::InitializeInOfflineMode() {
    // Set even if there is no copy, because the delivery of `false` below already answers those
    // who wait.
    _hasStartedOffline = true;
    const bool isFound = Preferences::HasKey(RemoteSettingsKey);
    if (isFound)
        Adopt(Preferences::GetText(RemoteSettingsKey));
    SetRemoteSettingsReceived(isFound);
}

void ZepGmRemoteSettings::Adopt(std::string_view text) {
    // Whatever the text holds, `_settings` ends as an object. A text of `[1]` parses, but is no
    // object and becomes an empty one; it still counts as received, without any keys.
    _settings = ParseJson(text);
    if (_settings.is_object())
        return;
    Log.Error("The remote settings are unreadable, and count as empty.");
    _settings = Json::object();
}

} // namespace ZephyrGM::RemoteSettings
