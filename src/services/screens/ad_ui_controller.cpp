/*
 * Ties the loading overlay to the wait for a rewarded video. The start of a wait sets a flag and
 * adds two listeners; the end of the wait or of the ad, whichever comes first, clears the flag and
 * removes both.
 */
#include "services/screens/ad_ui_controller.hpp"

#include "engine/scene/per_run.hpp"
#include "navigation/nav.hpp"
#include "services/ads/zep_ad_controller.hpp"
#include "services/screens/notices.hpp"

using namespace Engine;
using namespace ZephyrAd;
using namespace ZephyrNavigation;

namespace Game::ZephyrTemplates::UI::Ad::Scripts::Controllers {
namespace {

/// Whether the loading overlay stands for a wait of this run.
struct Waiting {
    bool value = false;
};
PerRun<Waiting> isWaiting;

} // namespace

void AdUiController::Initialize() {
    ZepAdController::StartedToWaitForRewardedVideo.Add(RunOwner(), &OnStartedToWait);
}

void AdUiController::OnStartedToWait() {
    // A second start during a wait stops here, or the listeners would be added twice.
    if (std::exchange(isWaiting->value, true))
        return;
    ZepAdController::StoppedToWaitForRewardedVideo.Add(RunOwner(), &OnStoppedToWait);
    ZepAdController::AdFinished.Add(RunOwner(), &OnAdFinished);
    Nav::Overlay()->CloseAndDo(&OpenLoadingOverlay);
}

void AdUiController::OpenLoadingOverlay() {
    // The wait may have ended while another overlay was closing, and then nothing would close this one.
    if (isWaiting->value)
        Nav::Overlay()->Open(CommonContentTypes::LoadingOverlay);
}

void AdUiController::OnStoppedToWait() {
    // Clears the flag before closing, so an `OpenLoadingOverlay` that is still pending opens
    // nothing.
    StopListening();
    Nav::Overlay()->Close();
}

void AdUiController::OnAdFinished(AdFormat format, AdUserResult result) {
    // Another format, such as a banner, says nothing about the awaited video, so the wait goes on.
    if (format != AdFormat::RewardedVideo)
        return;
    StopListening();
    if (result == AdUserResult::NotAvailable)
        Nav::Overlay()->CloseAndDo([] { Nav::Overlay()->Open(AdContentTypes::AdsNotReadyOverlay); });
    else
        Nav::Overlay()->Close();
}

void AdUiController::StopListening() {
    isWaiting->value = false;
    ZepAdController::StoppedToWaitForRewardedVideo.Remove(RunOwner(), &OnStoppedToWait);
    ZepAdController::AdFinished.Remove(RunOwner(), &OnAdFinished);
}

} // namespace Game::ZephyrTemplates::UI::Ad::Scripts::Controllers
