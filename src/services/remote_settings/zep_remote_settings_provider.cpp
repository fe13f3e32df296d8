/*
 * Announces a delivery in two steps: `RemoteSettingsReceived` at once, and `Initialized` after a
 * fixed update. The key of the delayed step keeps a second one from being queued beside it.
 */
#include "services/remote_settings/zep_remote_settings_provider.hpp"

#include "core/coroutine_controller.hpp"

using ZephyrCoroutine::CoroutineController;

namespace ZephyrGM::RemoteSettings {
namespace {

constexpr auto InitializationKey = "gmRemoteSettingsInitialization";

} // namespace

void ZepRemoteSettingsProvider::DoAfterInitialized(Engine::Action action) {
    if (_isInitialized)
        action();
    else
        Initialized.Once(action.OwnedBy(), action);
}

void ZepRemoteSettingsProvider::SetRemoteSettingsReceived(bool success) {
    // The flag is read again when the pending step runs. If `false` and then `true` arrive before
    // it, `Initialized` is raised once, with `true`.
    _isRemoteSettingsReceived = success;
    RemoteSettingsReceived.Raise(success);
    // A step that is still pending reports this delivery too.
    if (!CoroutineController::IsCoroutineRunning(InitializationKey))
        CoroutineController::DoAfterFixedUpdate({this, &ZepRemoteSettingsProvider::FinishInitialization},
                                                InitializationKey, /*ignoreTimeScale=*/false);
}

void ZepRemoteSettingsProvider::FinishInitialization() {
    // Set first, so that a listener calling `DoAfterInitialized` has its action run at once.
    _isInitialized = true;
    Initialized.Raise(_isRemoteSettingsReceived);
}

} // namespace ZephyrGM::RemoteSettings
