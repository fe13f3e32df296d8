/*
 * Decides what the end of the countdown means. The first time, a panel offers a second chance:
 * taking it refills the countdown through Respawn, and declining it ends the level. Once it has
 * been taken, the next run-out loses the level, unless the bridge has been crossed by then.
 */
#include "minigames/Glass/glass_stepping_level_behaviour.hpp"

#include "game/flow/player_data.hpp"
#include "game/main_game/timer_controller.hpp"
#include "game/ui/panel_requests.hpp"
#include "minigames/Glass/glass_controller.hpp"
#include "minigames/Glass/glass_player_controller.hpp"

namespace Game::Minigames::GlassStepping::Scripts {

using Level = GlassSteppingLevelBehaviour;

void Level::OnCreate() {
    // OnDisable takes this handler off again, so the two have to name the same method.
    TimerController::IsTimeEnd.Add(this, &Level::OnTimeEnd);
}

void Level::OnDisable() {
    TimerController::IsTimeEnd.Remove(this, &Level::OnTimeEnd);
}

void Level::OnTimeEnd() {
    if (!_secondChanceWatched) {
        Nav::Panel()->ChangePanel(SecondChancePanelParams{{this, &Level::OnSecondChangeAdWatched},
                                                          {this, &Level::OnSecondChangeAdNotWatched}});
        return;
    }
    if (GlassController::Instance()->IsFinished)
        return;
    Complete(false);
    *TimerController::Timer = false;
    Finished = true;
}

void Level::OnSecondChangeAdWatched() {
    // So that the loss that may follow goes straight to the level's end, without the base's second chance.
    PlayerData::Instance().SetSecondChanceUsed(true);
    GlassPlayerController::Instance()->Respawn();
    // From now on OnTimeEnd skips the panel, so the chance is given once per level.
    _secondChanceWatched = true;
}

void Level::OnSecondChangeAdNotWatched() {
    LevelCompleteNew(true);
    *TimerController::Timer = false;
    Finished = true;
}

} // namespace Game::Minigames::GlassStepping::Scripts
