#pragma once

#include "services/gm/zep_gm.hpp"
#include "services/remote_settings/zep_remote_settings_provider.hpp"

namespace ZephyrGM::RemoteSettings {

/// Takes the settings from the handshake's reply and keeps a copy, from which an offline launch starts.
class ZepGmRemoteSettings final : public ZepRemoteSettingsProvider {
public:
    /// Listens to these two events of the client, which must outlive it.
    ZepGmRemoteSettings(ZepGm::InitializedEvent& initialized, ZepGm::StatusEvent& statusChanged);

    bool HasKey(std::string_view key) const override;
    int GetInt(std::string_view key, int fallback) const override;
    float GetFloat(std::string_view key, float fallback) const override;
    bool GetBool(std::string_view key, bool fallback) const override;
    std::string GetString(std::string_view key, std::string fallback) const override;
    Json GetObject(std::string_view key, Json fallback) const override;

private:
    Json::array_t GetElements(std::string_view key) const override;
    const Json* Find(std::string_view key) const;
    template <class T>
    T Get(std::string_view key, T fallback) const;

    void KeshGmOnInitialized(const Json& reply, const ZepGmGameSettings& gameSettings);
    void KeshGmOnStatusChanged(InitializationStatus status);
    void InitializeInOfflineMode();
    void Adopt(std::string_view text);

    ZepGm::StatusEvent& _statusChanged;
    Json _settings = Json::object();
    bool _hasStartedOffline = false;
};

} // namespace ZephyrGM::RemoteSettings
