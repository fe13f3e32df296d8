/*
 * Turns two events of the services into screens. A required update registers its popup directly,
 * while the consent pre-prompt waits for an open overlay to close. Its two flags stay in static
 * fields meanwhile, since `OpenPrePrompt` takes no arguments.
 */
#include "services/screens/common_ui_controller.hpp"

#include "engine/scene/per_run.hpp"
#include "navigation/nav.hpp"
#include "services/gm/zep_gm_controller_base.hpp"
#include "services/gm/zep_gm_idfa_controller.hpp"
#include "services/screens/idfa_authorization_overlay.hpp"

using namespace ZephyrGM;
using namespace ZephyrNavigation;

namespace Game::ZephyrTemplates::UI::Common::Scripts::Controllers {

void CommonUiController::Initialize() {
    ZepGmControllerBase::UpdateRequired.Add(Engine::RunOwner(), &OnUpdateRequired);
    ZepGmIDFAController::IDFACustomUiAuthorizationInitiated.Add(Engine::RunOwner(), &OnAuthorizationInitiated);
}

void CommonUiController::OnUpdateRequired() {
    Nav::Popup()->Register(CommonContentTypes::UpdateRequiredPopup, NavigationType::Stack);
}

void CommonUiController::OnAuthorizationInitiated(bool openedAtStart, bool isInitial) {
    _openedAtStart = openedAtStart;
    _isInitial = isInitial;
    // Drops the subscription of an earlier request that is still waiting. Two requests made behind
    // the same overlay thus lead to one pre-prompt, with the flags of the second.
    Nav::Overlay()->Closed.Remove(&OpenPrePrompt);
    if (Nav::Overlay()->ActiveView())
        Nav::Overlay()->Closed.Once(&OpenPrePrompt);
    else
        OpenPrePrompt();
}

void CommonUiController::OpenPrePrompt() {
    Nav::Overlay()->Open(IDFAAuthorizationOverlayParams{
        _openedAtStart, _isInitial, CommonContentTypes::IDFAAuthorizationOverlay, /*ignoreCloseButton=*/false,
        /*showBackgroundImage=*/true, /*animationEnabled=*/true});
}

} // namespace Game::ZephyrTemplates::UI::Common::Scripts::Controllers
