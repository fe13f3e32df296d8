#pragma once

#include "game/ui/panel_requests.hpp"
#include "game/ui/rewarded_button_behaviour.hpp"

namespace Game::Scripts::Behaviours {

/// A panel that offers something for a rewarded video. It has a `RewardedButtonBehaviour` on its own object, and stays
/// until a video has been watched or the offer is declined.
class OfferPanel : public PanelView {
public:
    void PressRewardedButton();
    virtual void NoThanksButton() = 0;
    void OnAdResulted(bool watched);
    /// A watched video runs the request's action, and returns to the in-game panel.
    virtual void OnAdFinished(bool watched);

protected:
    void OpenOffer(const std::shared_ptr<OfferPanelParams>& request);

    std::shared_ptr<OfferPanelParams> _params;
};

class SecondChancePanel : public OfferPanel {
public:
    using OfferPanel::Open;
    /// Does not open for any request but a `SecondChancePanelParams`.
    void Open(const std::shared_ptr<PanelParams>& request) override;
    void NoThanksButton() override;
    void OnAdFinished(bool watched) override;
};

} // namespace Game::Scripts::Behaviours
