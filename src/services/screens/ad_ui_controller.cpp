#include "services/screens/ad_ui_controller.hpp"

#include "navigation/nav.hpp"
#include "services/ads/zep_ad_controller.hpp"
#include "services/screens/notices.hpp"

using namespace ZephyrAd;
using namespace ZephyrNavigation;

namespace Game::ZephyrTemplates::UI::Ad::Scripts::Controllers {

void AdUiController::Initialize() {
    ZepAdController::StartedToWaitForRewardedVideo.Add(&OnStartedToWait);
}

void AdUiController::OnStartedToWait() {
    if (std::exchange(_isWaiting, true))
        return;
    ZepAdController::StoppedToWaitForRewardedVideo.Add(&OnStoppedToWait);
    ZepAdController::AdFinished.Add(&OnAdFinished);
    Nav::Overlay()->CloseAndDo(&OpenLoadingOverlay);
}

void AdUiController::OpenLoadingOverlay() {
    // The wait may have ended while another overlay was closing, and then nothing would close this one.
    if (_isWaiting)
        Nav::Overlay()->Open(CommonContentTypes::LoadingOverlay);
}

void AdUiController::OnStoppedToWait() {
    StopListening();
    Nav::Overlay()->Close();
}

void AdUiController::OnAdFinished(AdFormat format, AdUserResult result) {
    if (format != AdFormat::RewardedVideo)
        return;
    StopListening();
    if (result == AdUserResult::NotAvailable)
        Nav::Overlay()->CloseAndDo([] { Nav::Overlay()->Open(AdContentTypes::AdsNotReadyOverlay); });
    else
        Nav::Overlay()->Close();
}

void AdUiController::StopListening() {
    _isWaiting = false;
    ZepAdController::StoppedToWaitForRewardedVideo.Remove(&OnStoppedToWait);
    ZepAdController::AdFinished.Remove(&OnAdFinished);
}

} // namespace Game::ZephyrTemplates::UI::Ad::Scripts::Controllers
