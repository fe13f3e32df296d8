#pragma once

#include "game/ui/offer_panel.hpp"

namespace Game::Scripts::Behaviours {

struct CookieRewardedPanelValues {
    Ref<SceneObject> _noThanksButton;
};

/// Offers a golden cookie for a video at the start of the cookie game. Either answer returns to the in-game panel; the
/// decline appears only after a while.
class CookieRewardedPanel : public OfferPanel, public Wired<CookieRewardedPanelValues> {
public:
    /// Real seconds from each opening.
    static constexpr float NoThanksDelaySeconds = 3;

    using OfferPanel::Open;
    /// Does not open for any request but a `GoldenCookiePanelParams`.
    void Open(const std::shared_ptr<PanelParams>& request) override;
    void NoThanksButton() override;

private:
    void ShowNoThanks() { _noThanksButton->SetActive(true); }

    /// Owns the wait for the decline: closing the panel leaves it be, and the next opening starts its own.
    struct Opening : Tracked {};
    std::optional<Opening> _opening;
};

} // namespace Game::Scripts::Behaviours
