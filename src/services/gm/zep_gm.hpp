#pragma once

#include "core/date.hpp"
#include "engine/platform/network.hpp"
#include "engine/routine/routine.hpp"
#include "engine/scene/event.hpp"
#include "services/gm/zep_gm_config.hpp"
#include "services/gm/zep_gm_game_settings.hpp"
#include "services/json_reading.hpp"

namespace ZephyrGM {

namespace RemoteSettings {
class ZepRemoteSettingsProvider;
}
class ZepGmLiveTune;
class ZepGmPlayerProgress;
class ZepGmReporting;

enum class InitializationStatus {
    Failed = -1,
    NotStarted = 0,
    Initializing = 1,
    RetryingToSolveConnectionProblems = 2,
    WaitingToConnectInternet = 3,
    Initialized = 5
};

/// The game-manager client: makes the handshake with the tracker, again and again until it succeeds, and owns the
/// services that talk to it. The game does not wait for this but for the gate of `ZepGmControllerBase`.
class ZepGm {
public:
    /// With the handshake's reply.
    using InitializedEvent = Engine::Event<const Json&, const ZepGmGameSettings&>;
    using StatusEvent = Engine::Event<InitializationStatus>;

    /// The tracker's base address, without a closing slash.
    static inline std::string ZepGmTrackerUrl;
    /// The store's details page on Android, without its query.
    static inline std::string StoreAddress;
    /// The platform code of a device that is neither an iPhone nor Android.
    static inline int SimulatePlatform = 0;

    /// Creates the services, which live until the run ends. The object itself holds nothing.
    explicit ZepGm(const ZepGmGameSettings& gameSettings);

    // These two events are built together with the remote-settings provider, so it is always their first listener.

    /// Raised once the player id and the game settings are stored, before the status changes.
    static InitializedEvent& Initialized();
    static StatusEvent& StatusChanged();
    static RemoteSettings::ZepRemoteSettingsProvider& RemoteSettings();

    // Empty until the client is constructed.

    static Engine::Ref<ZepGmReporting> Reporting();
    static Engine::Ref<ZepGmLiveTune> LiveTune();
    static Engine::Ref<ZepGmPlayerProgress> PlayerProgress();

    static void Initialize(std::shared_ptr<ZepGmConfig> config);
    /// Empty until `Initialize`.
    static Engine::Ref<ZepGmConfig> Config();
    static void SetConfig(std::shared_ptr<ZepGmConfig> config);

    static bool IsInitialized() { return PlayerId() != 0; }
    static std::int64_t PlayerId();
    static const ZepGmGameSettings& GameSettings();
    static InitializationStatus Status();
    static void SetStatus(InitializationStatus status);

    /// Runs `action` now, or else once after the handshake. Its function may take no arguments.
    static void DoAfterInitialized(InitializedEvent::Handler action);
    static void DoAfterInitialized(const std::same_as<Engine::Action> auto& action) {
        DoAfterInitialized({action.OwnedBy(), action});
    }

    /// As the last reply gave it.
    static ZephyrUtils::Date ServerTime();
    static void SetServerTime(ZephyrUtils::Date time);
    /// The device's clock until the handshake has told how far it is off.
    static ZephyrUtils::Date ServerTimeNow();

    /// The fields that begin every form.
    static Engine::Network::Form CreateRequest();
    static void OpenStorePage();

private:
    static void BeginHandshake();
    static Engine::Routine InitializeRoutine();
    static void OnInitializationFailed();
};

} // namespace ZephyrGM
