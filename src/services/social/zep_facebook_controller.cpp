/*
 * Brings the SDK from start to activation. Initialize either goes straight to the consent check or
 * starts the SDK, whose callback leads to the same check. Activation then follows at once if the
 * tracking decision is known or not needed, and otherwise waits for the status to change.
 */
#include "services/social/zep_facebook_controller.hpp"

#include "core/zep_log.hpp"
#include "engine/scene/per_run.hpp"
#include "engine/time/time.hpp"
#include "sdk/social/social.hpp"
#include "services/gm/zep_gm_idfa_controller.hpp"

#include <fmt/format.h>

using ZephyrGM::ZepGmIDFAController;
using ZephyrGM::Models::IDFAAuthorizationStatus;
using ZephyrLog::TrueOrFalse;
namespace FB = Sdk::FB;

namespace ZephyrFacebook {
namespace {

const ZephyrLog::ZepLog Log{"ZepFacebookController", ZephyrLog::DebugLevels::Debug};

void Activate(bool isTrackingAllowed) {
    // Set before the activation, so that the activation is reported with the player's choice
    // already in force.
    FB::Mobile::SetAdvertiserTrackingEnabled(isTrackingAllowed);
    FB::ActivateApp();
    Log.Info("Facebook activated");
}

void ActivateAsDecided(IDFAAuthorizationStatus status, std::string_view flagName) {
    // Any status other than Authorized counts as a refusal; the app is still activated, with
    // tracking off.
    const bool isAuthorized = status == IDFAAuthorizationStatus::Authorized;
    Log.Debug(fmt::format("{}: {}", flagName, TrueOrFalse(isAuthorized)));
    Activate(isAuthorized);
}

void ActivateWhenConsentIsKnown() {
    // Where no authorization has to be asked for, tracking counts as allowed.
    if (!ZepGmIDFAController::IsAuthorizationNeeded())
        return Activate(true);
    const IDFAAuthorizationStatus status = ZepGmIDFAController::IDFAAuthorizationStatus();
    if (status != IDFAAuthorizationStatus::NotDetermined)
        return ActivateAsDecided(status, "AdvertiserTrackingEnabled");
    Log.Debug("Wait for authorization!");
    ZepGmIDFAController::AuthorizationStatusChanged.Once(Engine::RunOwner(), [](IDFAAuthorizationStatus decision) {
        ActivateAsDecided(decision, "FacebookAdvertiserTrackingEnabled");
    });
}

void OnInitialized() {
    Log.Debug(fmt::format("Facebook initialize result: {}", TrueOrFalse(FB::IsInitialized())));
    if (FB::IsInitialized())
        ActivateWhenConsentIsKnown();
    else
        Log.Error("Failed to Initialize the Facebook SDK");
}

void OnHideGame(bool isGameShown) {
    // Scale 0 stops game time while the SDK covers the game. Coming back sets 1, not the scale
    // from before.
    Engine::Time::SetScale(isGameShown ? 1 : 0);
}

} // namespace

void ZepFacebookController::Initialize() {
    if (FB::IsInitialized()) {
        ActivateWhenConsentIsKnown();
        Log.Debug("Facebook SDK is already INITIALIZED!", "Initialize");
    } else {
        FB::Init(&OnInitialized, &OnHideGame);
        Log.Debug("Initializing Facebook SDK", "Initialize");
    }
}

} // namespace ZephyrFacebook
