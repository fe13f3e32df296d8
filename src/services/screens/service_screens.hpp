#pragma once

#include "navigation/navigation_rig.hpp"

namespace Game::ZephyrTemplates::UI {

/// Adds every service screen to the rig. Call it from the scene's template.
void AddServiceScreens(const ZephyrNavigation::NavigationRig& rig);
/// The load-time hook that lets the services open them; for `LaunchPlan::beforeScene`.
void InitializeServiceScreens();

} // namespace Game::ZephyrTemplates::UI
