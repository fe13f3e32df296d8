#include "game/flow/choose_side_behaviour.hpp"

#include "game/ui/choose_side_panel.hpp"

namespace Game::Minigames::ChooseSide::Scripts {

void ChooseSideBehaviour::OnStart() {
    Nav::Panel()->ChangePanel(GameContentTypes::ChooseSidePanel);
    Environment::Current().SetSky(_skybox);
    // On the clock that runs on under a video, so that one started at once is still heard.
    CoroutineController::DoAfterGivenTime(1, {this, &ChooseSideBehaviour::ListenToPanel});
}

void ChooseSideBehaviour::ListenToPanel() {
    const Ref<PanelView> active = Nav::Panel()->ActivePanelView();
    Log::Info(active ? active->Object().Name() : "");
    if (const Ref<ChooseSidePanel> panel = active.As<ChooseSidePanel>())
        panel->ButtonClicked.Add(this, &ChooseSideBehaviour::OnButtonClicked);
}

void ChooseSideBehaviour::OnButtonClicked() {
    SideChose.Raise();
    Object().Destroy();
}

} // namespace Game::Minigames::ChooseSide::Scripts
