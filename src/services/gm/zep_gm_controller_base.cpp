/*
 * Drives the client from the scene's callbacks. `OnAwake` builds the services, `OnStart` starts
 * the handshake, and the remote settings open the gate, after which `AfterStartUp` runs. The gate
 * and the handshake are separate: the gate may open while the player id is still 0, so code behind
 * it must not take the tracker's data for granted. Pause and focus changes are passed on only
 * after the first fixed step.
 */
#include "services/gm/zep_gm_controller_base.hpp"

#include "core/coroutine_controller.hpp"
#include "core/internet_connection_controller.hpp"
#include "engine/application.hpp"
#include "engine/platform/screen.hpp"
#include "engine/scene/per_run.hpp"
#include "services/gm/zep_gm.hpp"
#include "services/gm/zep_gm_idfa_controller.hpp"
#include "services/gm/zep_gm_live_tune.hpp"
#include "services/remote_settings/zep_remote_settings_provider.hpp"

#include <fmt/format.h>

using namespace Engine;
using ZephyrLog::TrueOrFalse;
using ZephyrUtils::Date;

namespace ZephyrGM {
namespace {

/// Each run waits at its own gate.
PerRun<bool> isGateOpen;

/// From a half at the lowest quality to 1 at the highest.
float RenderScaleOf(int quality) {
    // Quality 1 gives 9 / 18 = 0.5, quality 5 about 0.72 and quality 10 gives 1.
    return static_cast<float>(quality + 8) / 18;
}

} // namespace

bool ZepGmControllerBase::IsInitialized() {
    return *isGateOpen;
}

void ZepGmControllerBase::DoAfterInitialized(Action action) {
    if (IsInitialized())
        action();
    else
        Initialized.Once(std::move(action));
}

void ZepGmControllerBase::OpenGate() {
    // The flag is set before the event, so a listener that calls `DoAfterInitialized` has its
    // action run at once. A second call raises nothing.
    if (!std::exchange(*isGateOpen, true))
        Initialized.Raise();
}

void ZepGmControllerBase::OnAwake() {
    const std::string className = TypeName(typeid(*this));
    // Keeps what follows the last colon, so logs name the derived class without its namespaces.
    // With no colon, `npos + 1` wraps to 0 and the whole name stays.
    Log.SetComponentName(className.substr(className.rfind(':') + 1));
    ZephyrCoroutine::CoroutineController::DoAfterFixedUpdate({this, &ZepGmControllerBase::EndFirstFrame});
    ZephyrUtils::InternetConnectionController::Initialize();

    // The local object may end with this function, because the services belong to the per-run
    // state. The next line relies on live tune having just been created.
    const ZepGm client{ZepGmGameSettings{AppStoreId(), _gameSettings.LegacyMarketingEnabled,
                                         _gameSettings.SubscriptionEnabled, _gameSettings.PersistentProgressEnabled}};
    client.LiveTune()->QualitySettingsApplied.Add(this, &ZepGmControllerBase::OnQualitySettingsApplied);
}

std::string ZepGmControllerBase::AppStoreId() const {
    if (ZepGmConfig::IsAndroid())
        return Application::Identifier();
    return ZepGmConfig::IsIPhone() ? _gameSettings.AppStoreId : "";
}

void ZepGmControllerBase::EndFirstFrame() {
    _firstFrame = false;
    Log.Debug("First frame finished!");
}

void ZepGmControllerBase::OnStart() {
    Log.Debug("Initializing");
    auto config = std::make_shared<ZepGmConfig>(_gameId, _secretKey);
    // Registered before the handshake starts, so that its outcome cannot slip past the gate.
    ZepGm::RemoteSettings().DoAfterInitialized(&OpenGate);
    ZepGm::Initialize(std::move(config));
    DoAfterInitialized({this, &ZepGmControllerBase::AfterStartUp});
}

// Runs behind the gate because the authorization switch is a remote variable, whose value is not
// settled earlier.
void ZepGmControllerBase::AfterStartUp() {
    if (IdfaAuthenticationOnInitialize)
        ZepGmIDFAController::TryToInitiateAuthorization(/*overrideInterval=*/true, /*atStart=*/true);
    // If the gate opened without a handshake, the answer is unknown and no update is demanded.
    if (IsUpdateRequired().value_or(false)) {
        Log.Error("Min Client Version requirement does NOT satisfied!");
        UpdateRequired.Raise();
    }
}

std::optional<bool> ZepGmControllerBase::IsUpdateRequired() const {
    if (!ZepGm::IsInitialized()) {
        Log.Error("Zephyr GM is not initialized yet!");
        return std::nullopt;
    }
    const float minimum = ZepGm::GameSettings().MinClientVersion();
    Log.Debug(fmt::format("ClientVersion: {}", ZepGmConfig::ClientVersion()));
    Log.Debug(fmt::format("MinClientVersion: {}", minimum));
    // With a minimum of 1.3, version 1.2.9 counts as 1.2 and needs an update; with a minimum of
    // 1.2 it does not.
    return minimum > ZepGmConfig::ClientVersion();
}

void ZepGmControllerBase::OnApplicationPause(bool isPaused) {
    Log.Debug(fmt::format("OnApplicationPause: {}", TrueOrFalse(isPaused)));
    if (_firstFrame)
        return Log.Debug("On first frame. Will not fire Pause event.");
    // Stored before the event, so listeners already read the new date.
    if (isPaused)
        ZepGmConfig::SetLastActiveAt(Date::UtcNow());
    PauseStateChanged.Raise(isPaused);
}

void ZepGmControllerBase::OnApplicationFocus(bool hasFocus) {
    Log.Debug(fmt::format("OnApplicationFocus: {}", TrueOrFalse(hasFocus)));
    if (_firstFrame)
        return Log.Debug("On first frame. Will not fire Focus event.");
    FocusStateChanged.Raise(hasFocus);
}

void ZepGmControllerBase::OnApplicationQuit() {
    // Without a config, `OnStart` has not got as far as `Initialize`, and the stored date is left
    // alone. The event is raised either way.
    if (ZepGm::Config())
        ZepGmConfig::SetLastActiveAt(Date::UtcNow());
    ApplicationQuit.Raise();
}

// Scales from the initial size, not the current one, so repeated calls do not shrink the picture
// further. At quality 1, 1080 x 1920 becomes 540 x 960.
void ZepGmControllerBase::OnQualitySettingsApplied(int quality) {
    const float multiplier = RenderScaleOf(quality);
    Log.Debug(fmt::format("QualitySetting: {}Multiplier: {}", quality, multiplier), "ApplyQualitySettings");
    const glm::ivec2 initial{ZepGm::LiveTune()->InitialWidth(), ZepGm::LiveTune()->InitialHeight()};
    // Halves go to the even neighbour: 1125 * 0.5 = 562.5 becomes 562.
    const glm::ivec2 size{glm::roundEven(Vec2{initial} * multiplier)};
    Screen::SetResolution(size.x, size.y);
    Log.Debug(fmt::format("Resolution is set. W: {}, H: {}", size.x, size.y));
    // Compared with the initial size, so going back to full quality sets the resolution but raises
    // no event.
    if (size != initial) {
        Log.Debug("Resolution is changed!");
        ResolutionChanged.Raise(size.x, size.y);
    }
}

} // namespace ZephyrGM
