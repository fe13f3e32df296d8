/*
 * Keeps one passenger's progress from awake to asleep. Spray time adds up until it reaches the
 * limit, then Sleep changes the face, starts the effect, hands the body from the animator to
 * physics and later asks the parent controller to check the sleepers. IsSleeping guards the
 * change, so it happens once.
 */
#include "minigames/CarSleeping/car_sleeping_enemy_behaviour.hpp"

#include "engine/physics/collider.hpp"
#include "engine/render/renderer.hpp"
#include "minigames/CarSleeping/enemy_sleep_controller.hpp"

namespace Game::Minigames::CarSleeping::Scripts {

void CarSleepingEnemyBehaviour::OnCreate() {
    _animator = Object().GetInChildren<Animator>();
    _sleepController = Object().GetInParents<EnemySleepController>();
    _bodies = Object().GetAllInChildren<RigidBody>(Inactive::Include);
    // Kinematic bodies leave the pose to the animator until the ragdoll is switched on.
    for (const Ref<RigidBody>& body : _bodies)
        body->SetKinematic(true);
    ShowFace(_wakeTexture);
    if (_animator)
        _animator->SetInt("Type", _animType);
}

void CarSleepingEnemyBehaviour::IncreaseSleepTime(float count) {
    if (IsSleeping)
        return;
    // Time is kept between sprays: with a limit of 1.5, one second now and half a second later are
    // enough.
    _currentSleepTime += count;
    if (_currentSleepTime >= _sleepTime)
        Sleep();
}

void CarSleepingEnemyBehaviour::Sleep() {
    if (std::exchange(IsSleeping, true))
        return;
    ShowFace(_sleepTexture);
    if (_sleepFx) {
        _sleepFx->Object().SetActive(true);
        _sleepFx->Play();
    }
    ActivateRagdoll(true);
    CoroutineController::DoAfterGivenTime(CheckDelaySeconds,
                                          {this, [this] {
                                               if (_sleepController)
                                                   _sleepController->CheckSleepingEnemies(_isFrontSeat);
                                           }});
}

void CarSleepingEnemyBehaviour::ActivateRagdoll(bool state) {
    if (const Ref<Collider> own = Object().Get<Collider>())
        own->SetEnabled(!state);
    if (_animator)
        _animator->SetEnabled(!state);
    // Going limp frees all bodies except the belted one; passing false makes all of them kinematic
    // again.
    for (const Ref<RigidBody>& body : _bodies)
        body->SetKinematic(!state || body == _belted);
}

void CarSleepingEnemyBehaviour::ShowFace(const TexturePtr& texture) {
    // Both textures are required, so a passenger with only one keeps the original face throughout.
    if (!_stickmanObject || !_sleepTexture || !_wakeTexture)
        return;
    if (const Ref<SkinnedRenderer> body = _stickmanObject->Get<SkinnedRenderer>())
        body->material.texture = texture;
}

} // namespace Game::Minigames::CarSleeping::Scripts
