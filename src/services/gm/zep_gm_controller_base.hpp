#pragma once

#include "core/singleton_behaviour.hpp"
#include "core/zep_log.hpp"
#include "services/remote_settings/remote_variable.hpp"

#include <optional>

namespace ZephyrGM {

struct GameSettings {
    /// Used on iPhone; on Android it is the application's identifier.
    std::string AppStoreId;
    /// Whether the time of an unfinished step outlasts the run.
    bool PersistentProgressEnabled = false;
    bool SubscriptionEnabled = false;
    bool LegacyMarketingEnabled = false;
};

struct ZepGmControllerValues {
    int _gameId = 0;
    std::string _secretKey;
    GameSettings _gameSettings;
};

/// Brings the client to life in the scene, passes on the application's notifications, and owns the start-up gate.
/// The gate opens once, when the remote settings are known: from the tracker, from the stored copy, or not at all.
class ZepGmControllerBase : public ZephyrUtils::SingletonBehaviour<ZepGmControllerBase>,
                            public Engine::Wired<ZepGmControllerValues> {
public:
    static inline Engine::Event<> Initialized;
    /// With whether it is paused. This and the next are silent for the first fixed step.
    static inline Engine::Event<bool> PauseStateChanged;
    /// With whether it has the focus.
    static inline Engine::Event<bool> FocusStateChanged;
    static inline Engine::Event<> ApplicationQuit;
    static inline Engine::Event<> UpdateRequired;
    /// With the width and height that live tune chose.
    static inline Engine::Event<int, int> ResolutionChanged;

    RemoteSettings::RemoteBool IdfaAuthenticationOnInitialize{"idfaAuthenticationOnInitialize", true};

    /// Whether the gate of this run is open.
    static bool IsInitialized();
    /// Runs `action` now, or else once when the gate opens.
    static void DoAfterInitialized(Engine::Action action);
    /// Unknown until the handshake.
    std::optional<bool> IsUpdateRequired() const;

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;
    virtual void OnQualitySettingsApplied(int quality);

    ZephyrLog::ZepLog Log{"ZepGmControllerBase", ZephyrLog::DebugLevels::Debug};

private:
    static void OpenGate();
    void EndFirstFrame();
    void AfterStartUp();
    std::string AppStoreId() const;

    bool _firstFrame = true;
};

} // namespace ZephyrGM
