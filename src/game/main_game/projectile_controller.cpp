/*
 * Ties the shared shooter to the watcher's light: a light change reaches the base class through
 * the event, and OnUpdate lets it try a shot while `_isCheckShot` is set.
 */
#include "game/main_game/projectile_controller.hpp"

#include "game/main_game/watcher_controller.hpp"

namespace Game::Scripts::Controllers {

void ProjectileController::OnEnable() {
    ShooterBase::OnEnable();
    WatcherController::OnLightChanged.Add(this, &ProjectileController::OnLightChanged);
}

void ProjectileController::OnDisable() {
    ShooterBase::OnDisable();
    WatcherController::OnLightChanged.Remove(this, &ProjectileController::OnLightChanged);
}

void ProjectileController::OnUpdate() {
    if (_isCheckShot)
        CheckShot();
}

void ProjectileController::MarkTargets() {
    // Old targets and marks go first, so that just the present movers remain.
    KillableChars->Clear();
    CharController::HideAllMarks();
    KillableChars->AddMovers();
}

} // namespace Game::Scripts::Controllers
