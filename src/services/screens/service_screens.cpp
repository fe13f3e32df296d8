/*
 * Gathers the set-up of the service screens in two steps: one adds the six layouts to a navigation
 * rig, the other initializes the common controller and then the ad controller.
 */
#include "services/screens/service_screens.hpp"

#include "services/screens/ad_ui_controller.hpp"
#include "services/screens/common_ui_controller.hpp"
#include "services/screens/screen_templates.hpp"

namespace Game::ZephyrTemplates::UI {

void AddServiceScreens(const ZephyrNavigation::NavigationRig& rig) {
    AddUpdateRequiredPopup(rig);
    AddLoadingOverlay(rig);
    AddNoInternetOverlay(rig);
    AddAdsNotReadyOverlay(rig);
    AddConsentOverlay(rig);
    AddIDFAAuthorizationOverlay(rig);
}

void InitializeServiceScreens() {
    Common::Scripts::Controllers::CommonUiController::Initialize();
    Ad::Scripts::Controllers::AdUiController::Initialize();
}

} // namespace Game::ZephyrTemplates::UI
