#pragma once

#include "core/zep_log.hpp"
#include "engine/scene/event.hpp"
#include "services/json_reading.hpp"

#include <vector>

namespace ZephyrGM::RemoteSettings {

/// Owns the remote settings, announces their arrival, and one fixed step of game time later declares itself
/// initialised. Both happen again when a handshake succeeds after an offline start.
class ZepRemoteSettingsProvider : public Engine::Tracked {
public:
    virtual ~ZepRemoteSettingsProvider() = default;

    /// Both with whether there are any settings.
    Engine::Event<bool> RemoteSettingsReceived;
    Engine::Event<bool> Initialized;

    bool IsRemoteSettingsReceived() const { return _isRemoteSettingsReceived; }
    bool IsInitialized() const { return _isInitialized; }
    /// Runs `action` now, or else once on the next `Initialized`.
    void DoAfterInitialized(Engine::Action action);
    void SetRemoteSettingsReceived(bool success);

    // A key that is absent or null gives the fallback. A value that does not parse gives zero or false.

    virtual bool HasKey(std::string_view key) const = 0;
    virtual int GetInt(std::string_view key, int fallback) const = 0;
    virtual float GetFloat(std::string_view key, float fallback) const = 0;
    virtual bool GetBool(std::string_view key, bool fallback) const = 0;
    virtual std::string GetString(std::string_view key, std::string fallback) const = 0;
    /// The fallback, too, for a value that is no object.
    virtual Json GetObject(std::string_view key, Json fallback) const = 0;

    /// The elements that convert to `T`; the fallback when none does.
    template <class T>
    std::vector<T> GetArray(std::string_view key, std::vector<T> fallback) const {
        std::vector<T> converted;
        for (const Json& element : GetElements(key)) {
            if (const auto value = element.is_null() ? std::nullopt : ParseText<T>(TextOf(element)))
                converted.push_back(*value);
        }
        return converted.empty() ? fallback : converted;
    }

protected:
    /// Behind `GetArray`; empty unless the key holds an array.
    virtual Json::array_t GetElements(std::string_view key) const = 0;

    const ZephyrLog::ZepLog Log{"ZepRemoteSettingsProvider", ZephyrLog::DebugLevels::Info};

private:
    void FinishInitialization();

    bool _isRemoteSettingsReceived = false;
    bool _isInitialized = false;
};

} // namespace ZephyrGM::RemoteSettings
