/*
 * Shoots at runners during red, one at a time, with projectiles from its own list. A change to red
 * holds fire until the grace is over, after which OnUpdate looks for one target per _fireDuration.
 * A change away from red hides the marks.
 */
#include "game/main_game/gun_controller.hpp"

#include "game/main_game/projectile_controller.hpp"
#include "game/main_game/watcher_controller.hpp"

namespace Game::Scripts::Controllers {

void GunController::OnEnable() {
    WatcherController::OnLightChanged.Add(this, &GunController::OnLightChanged);
}

void GunController::OnDisable() {
    WatcherController::OnLightChanged.Remove(this, &GunController::OnLightChanged);
}

void GunController::OnLightChanged(LightType light, float /*duration*/) {
    _currentLightType = light;
    if (light == LightType::Red) {
        _canKill = false;
        After(RealSeconds(ShooterBase::GraceSeconds), [this] { _canKill = true; });
    } else {
        CharController::HideAllMarks();
    }
    if (const Ref<Animator> animation = Object().Get<Animator>())
        animation->SetEnabled(light == LightType::Red);
}

void GunController::OnUpdate() {
    // The colour is tested as well, because a grace that outlasts its red sets _canKill when the
    // light has already changed.
    if (_fireTime > Time::Now() || !_canKill || _currentLightType != LightType::Red)
        return;
    // The wait starts over even when there turns out to be no one to shoot.
    _fireTime = Time::Now() + _fireDuration;
    ProjectileController::KillableChars->AddMovers();
    if (const Ref<CharController> target = ProjectileController::KillableChars->TakeFirst()) {
        target->SetMarkVisible(false);
        ProjectileSpawner::TakeInTurn(_projectileList)->MoveTargetObject(target, ShooterBase::FlightSeconds, false);
    }
}

} // namespace Game::Scripts::Controllers
