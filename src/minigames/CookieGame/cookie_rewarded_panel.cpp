/*
 * Opens the golden cookie offer with its decline hidden, and passes a refusal on before leaving.
 */
#include "minigames/CookieGame/cookie_rewarded_panel.hpp"

namespace Game::Scripts::Behaviours {

void CookieRewardedPanel::Open(const std::shared_ptr<PanelParams>& request) {
    const auto offer = std::dynamic_pointer_cast<GoldenCookiePanelParams>(request);
    if (!offer)
        return;
    _noThanksButton->SetActive(false);
    // Replaces the last opening, so a wait left from it cannot show the button early.
    _opening.emplace();
    CoroutineController::DoAfterGivenTime(NoThanksDelaySeconds, {*_opening, [this] { ShowNoThanks(); }});
    OpenOffer(offer);
}

void CookieRewardedPanel::NoThanksButton() {
    _params->OnNoThanks();
    Nav::Panel()->ChangePanel(InGamePanelParams{});
}

} // namespace Game::Scripts::Behaviours
