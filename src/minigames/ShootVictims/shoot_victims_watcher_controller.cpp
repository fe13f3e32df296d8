/*
 * Tells the base watcher when the first touch has come and whether a red phase still has victims
 * to wait for. The touch handler takes itself off after one call, and `_isStarted` keeps a later
 * enable from adding it again.
 */
#include "minigames/ShootVictims/shoot_victims_watcher_controller.hpp"

#include "game/input/input_controller.hpp"
#include "minigames/ShootVictims/shoot_victims_projectile_controller.hpp"

namespace Game::Minigames::ShootVictims::Controller {

void ShootVictimsWatcherController::OnEnable() {
    WatcherBase::OnEnable();
    Instance = this;
    if (!_isStarted)
        InputController::PointerDown.Add(this, &ShootVictimsWatcherController::OnFirstPointerDown);
}

void ShootVictimsWatcherController::OnDisable() {
    WatcherBase::OnDisable();
    InputController::PointerDown.Remove(this, &ShootVictimsWatcherController::OnFirstPointerDown);
}

void ShootVictimsWatcherController::OnFirstPointerDown() {
    InputController::PointerDown.Remove(this, &ShootVictimsWatcherController::OnFirstPointerDown);
    _isStarted = true;
}

bool ShootVictimsWatcherController::HasTargets() const {
    // Either source alone is enough to hold the red phase.
    return !ShootVictimsProjectileController::KillableChars->IsEmpty() ||
           _shootVictimsProjectileController->HasVictimsLeft();
}

} // namespace Game::Minigames::ShootVictims::Controller
