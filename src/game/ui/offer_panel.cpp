/*
 * Carries an offer from its request to one of two outcomes. OpenOffer keeps the request, the watch
 * button passes OnAdResulted to the rewarded button as listener, and the outcome runs an action of
 * the kept request.
 */
#include "game/ui/offer_panel.hpp"

#include "game/flow/level_behaviour.hpp"
#include "game/main_game/ui_red_green_light.hpp"

namespace Game::Scripts::Behaviours {

void OfferPanel::OpenOffer(const std::shared_ptr<OfferPanelParams>& request) {
    // Kept before the panel opens, since the buttons' handlers read it.
    _params = request;
    PanelView::Open(std::shared_ptr<PanelParams>{request});
}

void OfferPanel::PressRewardedButton() {
    Object().Get<RewardedButtonBehaviour>()->Offer({this, &OfferPanel::OnAdResulted});
}

void OfferPanel::OnAdResulted(bool watched) {
    Log::Info(watched ? "Watched rewarded" : "Rewarded could not be watched");
    OnAdFinished(watched);
}

void OfferPanel::OnAdFinished(bool watched) {
    // An unwatched video leaves the panel open for another try.
    if (!watched)
        return;
    _params->OnAdWatched();
    Nav::Panel()->ChangePanel(InGamePanelParams{});
}

void SecondChancePanel::Open(const std::shared_ptr<PanelParams>& request) {
    if (const auto offer = std::dynamic_pointer_cast<SecondChancePanelParams>(request))
        OpenOffer(offer);
}

void SecondChancePanel::NoThanksButton() {
    _params->OnNoThanks();
    Nav::Panel()->Close();
}

void SecondChancePanel::OnAdFinished(bool watched) {
    OfferPanel::OnAdFinished(watched);
    if (watched && LevelBehaviour::IsRedLightGreenLight())
        UIRedGreenLight::Instance()->ActivateBGObject();
}

} // namespace Game::Scripts::Behaviours
