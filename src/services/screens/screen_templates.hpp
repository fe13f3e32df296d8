#pragma once

#include "navigation/navigation_rig.hpp"

/// The layouts of the service screens. Each overlay but the loading one, which ends by itself, has a close button.
namespace Game::ZephyrTemplates::UI {

void AddUpdateRequiredPopup(const ZephyrNavigation::NavigationRig& rig);
void AddLoadingOverlay(const ZephyrNavigation::NavigationRig& rig);
void AddNoInternetOverlay(const ZephyrNavigation::NavigationRig& rig);
void AddAdsNotReadyOverlay(const ZephyrNavigation::NavigationRig& rig);
void AddConsentOverlay(const ZephyrNavigation::NavigationRig& rig);
void AddIDFAAuthorizationOverlay(const ZephyrNavigation::NavigationRig& rig);

} // namespace Game::ZephyrTemplates::UI
