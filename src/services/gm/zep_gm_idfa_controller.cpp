/*
 * Keeps the consent flow's state and callback where there is no prompt to show. A request stores
 * its callback and, because authorization is reported as not needed, runs it before returning. The
 * trigger path either raises the event for the game's own UI or marks the request as made in the
 * preference store. The switches that steer it are remote values, created once on first use.
 */
#include "services/gm/zep_gm_idfa_controller.hpp"

#include "core/zep_log.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/scene/per_run.hpp"
#include "services/remote_settings/remote_variable.hpp"

using namespace Engine;

namespace ZephyrGM {
namespace {

constexpr auto RequestedKey = "idfaAuthorizationRequested";
constexpr auto TotalTryCountKey = "idfaAuthorizationTotalTryCount";
constexpr auto InGameInitialShownKey = "idfaAuthorizationInGameInitialShown";

const ZephyrLog::ZepLog Log{"ZepGmIDFAController", ZephyrLog::DebugLevels::Debug};
/// The callback of this run's latest request.
PerRun<Action> waitingCallback;

struct ConsentSwitches {
    RemoteSettings::RemoteInt interval{"idfaAuthorizationInterval", 3};
    RemoteSettings::RemoteInt initialThreshold{"idfaAuthorizationInitialThreshold", 1};
    RemoteSettings::RemoteBool isEnabled{"idfaAuthorizationEnabled", true};
    RemoteSettings::RemoteBool hasCustomUi{"idfaAuthorizationWithCustomUi", false};
};

// Built on the first call and kept until the program ends; Initialize() makes that call early, so
// that the remote variables exist before a request reads them.
const ConsentSwitches& Switches() {
    static ConsentSwitches switches;
    return switches;
}

} // namespace

void ZepGmIDFAController::Initialize() {
    Switches();
}

Models::IDFAAuthorizationStatus ZepGmIDFAController::IDFAAuthorizationStatus() {
    return Models::IDFAAuthorizationStatus::NotNecessary;
}

bool ZepGmIDFAController::IsAuthorizationNeeded() {
    Log.Debug("Request Authorization is ONLY avaliable in iOS");
    return false;
}

void ZepGmIDFAController::TryToInitiateAuthorization(bool /*overrideInterval*/, bool /*atStart*/, Action callback) {
    *waitingCallback = std::move(callback);
    if (!IsAuthorizationNeeded())
        ExecuteCallback();
}

void ZepGmIDFAController::TriggerRequestAuthorization(bool atStart, bool isInitial) {
    // With the custom UI on, nothing is marked as requested here; that is left to
    // RequestAuthorization.
    if (Switches().hasCustomUi)
        IDFACustomUiAuthorizationInitiated.Raise(atStart, isInitial);
    else
        RequestAuthorization(false, false);
}

void ZepGmIDFAController::RequestAuthorization(bool /*atStart*/, bool /*isInitial*/) {
    // Once the flag is stored, later calls end here, also after a restart.
    if (!Switches().isEnabled || IDFAAuthorizationRequested())
        return;
    SetIDFAAuthorizationRequested(true);
    IsAuthorizationNeeded();
}

void ZepGmIDFAController::ExecuteCallback() {
    // The slot is emptied before the callback runs, so a callback that makes a new request does
    // not have its own callback wiped out afterwards.
    std::exchange(*waitingCallback, {})();
}

bool ZepGmIDFAController::IDFAAuthorizationRequested() {
    return Preferences::GetInt(RequestedKey) == 1;
}

void ZepGmIDFAController::SetIDFAAuthorizationRequested(bool isRequested) {
    // Stored as 1 or 0, and the getter takes 1 alone as true.
    Preferences::SetInt(RequestedKey, isRequested);
}

bool ZepGmIDFAController::IDFAAuthorizationInGameInitialShown() {
    return Preferences::GetInt(InGameInitialShownKey) == 1;
}

void ZepGmIDFAController::SetIDFAAuthorizationInGameInitialShown(bool isShown) {
    Preferences::SetInt(InGameInitialShownKey, isShown);
}

int ZepGmIDFAController::IDFAAuthorizationTotalTryCount() {
    return Preferences::GetInt(TotalTryCountKey);
}

void ZepGmIDFAController::SetIDFAAuthorizationTotalTryCount(int count) {
    Preferences::SetInt(TotalTryCountKey, count);
}

} // namespace ZephyrGM
