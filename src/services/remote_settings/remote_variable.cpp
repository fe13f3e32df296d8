/*
 * Keeps each variable in step with the settings provider of the current run. Binding to a new
 * provider restores the default, takes what has already arrived and then subscribes for later
 * deliveries. The fetch itself depends on the type and sits in `UpdateValue`.
 */
#include "services/remote_settings/remote_variable.hpp"

#include "services/gm/zep_gm.hpp"
#include "services/remote_settings/zep_remote_settings_provider.hpp"

#include <fmt/format.h>

namespace ZephyrGM::RemoteSettings {
namespace {

const ZephyrLog::ZepLog Log{"RemoteVariable", ZephyrLog::DebugLevels::Info};

} // namespace

void RemoteVariable::Follow() const {
    if (_remoteKey.empty())
        return;
    ZepRemoteSettingsProvider& settings = ZepGm::RemoteSettings();
    if (_settings.Get() == &settings)
        return;
    // Set before the update, because `ValueUpdated` may reach a listener that reads this variable:
    // that read comes back to `Follow` and must find it bound.
    _settings = settings;
    _isUpdated = false;
    ResetValue();
    TryUpdateValue();
    settings.RemoteSettingsReceived.Add(this, &RemoteVariable::TryUpdateValue);
}

void RemoteVariable::TryUpdateValue() const {
    const ZepRemoteSettingsProvider& provider = ZepGm::RemoteSettings();
    if (!provider.IsRemoteSettingsReceived())
        return;
    // The variable keeps the value it has, which is the default if nothing was taken in this run.
    if (!provider.HasKey(_remoteKey))
        return Log.Error(fmt::format("Key: '{}' does not exist in KeshRemoteSettings.", _remoteKey));
    UpdateValue();
    _isUpdated = true;
    ValueUpdated.Raise();
}

template <class T>
RemoteValue<T>::RemoteValue(std::string key, T defaultValue)
    : RemoteVariable(std::move(key)), _defaultValue(defaultValue), _value(defaultValue) {
    // Called here and not in the base, whose constructor cannot reach the overrides of
    // `ResetValue` and `UpdateValue`.
    Bind();
}

template <class T>
std::string RemoteValue<T>::ConvertToString() const {
    if constexpr (std::is_same_v<T, bool>)
        return ZephyrLog::TrueOrFalse(Value());
    else
        return fmt::to_string(Value());
}

template <class T>
void RemoteValue<T>::UpdateValue() const {
    // The key is known to exist by now, so a text that does not parse ends as zero or false, not
    // as `_defaultValue`.
    const ZepRemoteSettingsProvider& provider = ZepGm::RemoteSettings();
    if constexpr (std::is_same_v<T, bool>)
        _value = provider.GetBool(RemoteKey(), false);
    else if constexpr (std::is_same_v<T, int>)
        _value = provider.GetInt(RemoteKey(), 0);
    else if constexpr (std::is_same_v<T, float>)
        _value = provider.GetFloat(RemoteKey(), 0);
    else
        _value = provider.GetString(RemoteKey(), "");
}

template class RemoteValue<bool>;
template class RemoteValue<int>;
template class RemoteValue<float>;
template class RemoteValue<std::string>;

} // namespace ZephyrGM::RemoteSettings
