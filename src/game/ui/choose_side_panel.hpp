#pragma once

#include "game/ui/panel_requests.hpp"
#include "game/ui/rewarded_button_behaviour.hpp"

namespace Game::Minigames::ChooseSide::Scripts {

struct ChooseSidePanelValues {
    Ref<SceneObject> _chooseButtons;
    Ref<SceneObject> _unlockButton;
    Ref<SceneObject> _chooseButton;
    Ref<RewardedButtonBehaviour> _rewardedButtonBehaviour;
};

/// Offers the guard's side for a video at once, and the free side two seconds later.
class ChooseSidePanel : public PanelView, public Wired<ChooseSidePanelValues> {
public:
    Event<> ButtonClicked;

    using PanelView::Open;
    void Open(const std::shared_ptr<PanelParams>& request) override;

    void VictimButtonClick();
    void UnlockButtonClicked();
    void OpenChooseButtons() { _chooseButtons->SetActive(true); }
    void OnAdResulted(bool watched);
    void OnAdFinished(bool watched);

private:
    void Choose();
};

} // namespace Game::Minigames::ChooseSide::Scripts
