/*
 * Swings a door by tweening its local rotation to fixed angles, 25 degrees for an approach and 90
 * for a delivery; closing kills running tweens first, so none competes with the delayed return to
 * zero.
 */
#include "minigames/BurnCoffinGame/burn_coffin_game_door.hpp"

namespace Game::Minigames::BurnCoffinGame::Scripts::Behaviours {

void BurnCoffinGameDoorBehaviour::OpenDoorSlightly() {
    Tween::LocalRotation(Object(), {0, SlightDegrees, 0}, SlightSeconds);
}

void BurnCoffinGameDoorBehaviour::OpenDoorCompletely() {
    Tween::LocalRotation(Object(), {0, WideDegrees, 0}, WideSeconds);
    if (_flare)
        _flare->Play();
}

void BurnCoffinGameDoorBehaviour::CloseDoor() {
    Tween::Kill(Object());
    Tween::LocalRotation(Object(), Vec3{}, CloseSeconds).Delay(CloseDelaySeconds);
}

} // namespace Game::Minigames::BurnCoffinGame::Scripts::Behaviours
