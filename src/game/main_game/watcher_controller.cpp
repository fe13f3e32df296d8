/*
 * Opens the shared cycle one game second after enabling, and lets a phase end only when no marked
 * runner is left.
 */
#include "game/main_game/watcher_controller.hpp"

#include "game/main_game/projectile_controller.hpp"

namespace Game::Scripts::Controllers {

void WatcherController::OnEnable() {
    WatcherBase::OnEnable();
    Instance = this;
    CoroutineController::StartCoroutine(this, WaitToStart());
}

Routine WatcherController::WaitToStart() {
    co_await GameSeconds(1);
    // Not cleared on disable, so a later enable starts the cycle without the wait.
    _isStarted = true;
}

bool WatcherController::HasTargets() const {
    return !ProjectileController::KillableChars->IsEmpty();
}

} // namespace Game::Scripts::Controllers
