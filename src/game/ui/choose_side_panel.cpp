/*
 * Runs the choice between a free side and one paid for with a video. Both ways end in `Choose`,
 * which withdraws the video offer and then raises `ButtonClicked`.
 */
#include "game/ui/choose_side_panel.hpp"

#include "game/flow/player_data.hpp"

namespace Game::Minigames::ChooseSide::Scripts {

void ChooseSidePanel::Open(const std::shared_ptr<PanelParams>& request) {
    constexpr float FreeSideDelaySeconds = 2;
    PanelView::Open(request);
    _chooseButton->SetActive(false);
    _unlockButton->SetActive(true);
    After(RealSeconds(FreeSideDelaySeconds), [this] { _chooseButton->SetActive(true); });
}

void ChooseSidePanel::VictimButtonClick() {
    _chooseButton->SetActive(false);
    _unlockButton->SetActive(false);
    Choose();
}

void ChooseSidePanel::UnlockButtonClicked() {
    _rewardedButtonBehaviour->Offer({this, &ChooseSidePanel::OnAdResulted});
}

void ChooseSidePanel::OnAdResulted(bool watched) {
    Log::Info(fmt::format("Is rewarded watched -{}", ZephyrLog::TrueOrFalse(watched)));
    OnAdFinished(watched);
}

// A video that was not watched changes nothing, so the panel stays open to another choice.
void ChooseSidePanel::OnAdFinished(bool watched) {
    if (!watched)
        return;
    // Set before `Choose`, so that listeners of `ButtonClicked` already find the guard level
    // chosen.
    PlayerData::Instance().SetIsOnGuardLevel(true);
    Choose();
}

void ChooseSidePanel::Choose() {
    _rewardedButtonBehaviour->Withdraw();
    ButtonClicked.Raise();
}

} // namespace Game::Minigames::ChooseSide::Scripts
