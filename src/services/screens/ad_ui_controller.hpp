#pragma once

#include "services/ads/ad_results.hpp"

namespace Game::ZephyrTemplates::UI::Ad::Scripts::Controllers {

/// Shows the loading overlay while a rewarded video is awaited, and says so when none came.
class AdUiController {
public:
    /// A load-time hook, for before the scene.
    static void Initialize();

private:
    static void OnStartedToWait();
    static void OnStoppedToWait();
    static void OnAdFinished(ZephyrAd::AdFormat format, ZephyrAd::AdUserResult result);
    static void OpenLoadingOverlay();
    static void StopListening();
};

} // namespace Game::ZephyrTemplates::UI::Ad::Scripts::Controllers
