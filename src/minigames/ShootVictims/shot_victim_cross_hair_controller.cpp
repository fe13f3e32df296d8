/*
 * Turns a held finger into shots. The pointer events only set and clear a flag; each update with
 * the flag up casts a ray through the middle of the screen and fires at the first hit that passes
 * IsShootable. The shot itself is a projectile borrowed from the projectile controller.
 */
#include "minigames/ShootVictims/shot_victim_cross_hair_controller.hpp"

#include "engine/camera/camera.hpp"
#include "engine/physics/physics.hpp"
#include "engine/platform/screen.hpp"
#include "game/input/input_controller.hpp"
#include "minigames/ShootVictims/shoot_victims_enemy_controller.hpp"
#include "minigames/ShootVictims/shoot_victims_projectile_controller.hpp"
#include "minigames/ShootVictims/shoot_victims_watcher_controller.hpp"

namespace Game::Minigames::ShootVictims::Scripts::Controllers {

using ShootVictims::Controller::ShootVictimsEnemyController;
using ShootVictims::Controller::ShootVictimsWatcherController;

void ShotVictimCrossHairController::OnCreate() {
    _rectTransform = Object().Get<UiRect>();
}

void ShotVictimCrossHairController::OnEnable() {
    InputController::PointerDown.Add(this, &ShotVictimCrossHairController::OnPointerDown);
    InputController::PointerUp.Add(this, &ShotVictimCrossHairController::OnPointerUp);
}

void ShotVictimCrossHairController::OnDisable() {
    InputController::PointerDown.Remove(this, &ShotVictimCrossHairController::OnPointerDown);
    InputController::PointerUp.Remove(this, &ShotVictimCrossHairController::OnPointerUp);
}

// Without a watcher the answer is false, so the test for it has to stand before the call on it.
bool ShotVictimCrossHairController::IsShootable(const ShootVictimsEnemyController& runner) {
    const Ref<ShootVictimsWatcherController> watcher = ShootVictimsWatcherController::Instance;
    return !runner.IsDead && !runner.IsWinnerCharacter && !runner.IsShooting && runner.IsVictim() && watcher &&
           watcher->GetCurrentLightType() == LightType::Red;
}

// On a screen of 1081 by 1920 the ray goes through pixel (540, 960), as the half is rounded down.
void ShotVictimCrossHairController::OnUpdate() {
    if (!_isFire)
        return;
    // The middle pixel, in whole pixels.
    const Vec2 center = glm::floor(Screen::Size / 2.0f);
    // The sight looks past runners who may not be shot: a victim is often hidden behind the runners that it led, and
    // red lasts until the last victim falls.
    for (const RayHit& hit : Physics::RaycastAll(Camera::Main()->RayThrough(center), RayLength, _layerMask)) {
        // A hit without a runner component is passed over like a runner who may not be shot. The
        // return keeps one update to at most one shot.
        if (const Ref<ShootVictimsEnemyController> runner = hit.Get<ShootVictimsEnemyController>();
            runner && IsShootable(*runner))
            return Fire(*runner);
    }
}

void ShotVictimCrossHairController::Fire(ShootVictimsEnemyController& victim) {
    constexpr float PunchSeconds = 0.4f;
    // Starts before the search for a projectile, so the sight kicks even when none is free.
    Tween::PunchPosition(Object(), Object().Forward() * 0.4f, PunchSeconds, 10, 1);
    const Ref<Projectile> projectile = _projectileController->GetFreeProjectile();
    if (!projectile)
        return;
    projectile->MoveTargetObject(victim, FlightSeconds, false, AimHeight);
    // Points the projectile along the line to where the victim stands at launch.
    projectile->Object().SetRotation(LookRotation(victim.Object().Position() - projectile->Object().Position()));
}

} // namespace Game::Minigames::ShootVictims::Scripts::Controllers
