/*
 * Moves a runner by its forward speed and sideways direction, and handles its outline, materials
 * and fall. Each update moves forward only where a ray finds ground ahead, then sinks the runner
 * whether it runs or not. The static queries give other code the scene's runners in track order.
 */
#include "game/main_game/char_controller.hpp"

#include "engine/animation/tail_chain.hpp"
#include "engine/physics/physics.hpp"
#include "game/main_game/char_dismemberment_controller.hpp"

namespace Game::Scripts::Controllers {

std::vector<Ref<CharController>> CharController::FurthestFirst(const std::function<bool(const CharController&)>& test) {
    std::vector<Ref<CharController>> runners = Scene::FindAll<CharController>();
    std::erase_if(runners, [&](const Ref<CharController>& runner) { return !test(*runner); });
    // Sorts by z in descending order; runners level with each other keep the order in which the
    // scene returned them.
    std::ranges::stable_sort(runners, std::greater{}, [](const auto& runner) { return runner->Object().Position().z; });
    return runners;
}

std::vector<Ref<CharController>> CharController::Movers() {
    return FurthestFirst([](const CharController& runner) {
        return runner.isMoving() && !runner.IsDead && !runner.IsWinnerCharacter && !runner.IsShooting;
    });
}

void CharController::HideAllMarks() {
    for (const Ref<CharController>& runner : Scene::FindAll<CharController>())
        runner->SetMarkVisible(false);
}

void CharController::OnCreate() {
    // Remembered before anything changes the speed through SetForwardSpeed, so that
    // SetDefaultSpeed can undo it.
    _defaultForwardSpeed = _forwardSpeed;
    if (_renderers.empty())
        _renderers = Object().GetAllInChildren<SkinnedRenderer>();
    // One colour from the first renderer serves for all of them. A runner without any skinned
    // renderer makes at() throw.
    _outlineOffColor = _renderers.at(0)->material.ColorNamed("_OutlineColor");
}

void CharController::OnUpdate() {
    if (_move) {
        // At an edge the runner stops advancing, but the running animation goes on.
        if (isCanMoveForward())
            _characterController->Move(Object().Forward() * _forwardSpeed * Time::Delta());
        _animationController->StartRunning();
    }
    _characterController->Move(Axis::Up * _gravityForce * Time::Delta());
}

void CharController::Sidestep(float speedShare) {
    // The direction scales both the step and the probe: at 0.5 with a speed of 5 the runner moves
    // 2.5 metres a second and tests the ground 0.75 metres to the side.
    if (_direction != 0 && isCanMoveLeftOrRight(_direction))
        _characterController->Move(Object().Right() * _direction * speedShare * _leftRightSpeed * Time::Delta());
}

bool CharController::HasGroundAt(Vec3 offset) const {
    // The feet are level with the ground, and a ray that begins inside it would miss it.
    constexpr float KneeHeight = 0.5f;
    constexpr float Reach = 10;
    const Ray down{Object().Position() + offset + Axis::Up * KneeHeight, -Axis::Up};
    // The ray starts 0.5 above the feet and is 10.5 long, so it finds ground up to 10 below them.
    return static_cast<bool>(Physics::Raycast(down, KneeHeight + Reach, _moveableLayer));
}

void CharController::SetMarkVisible(bool show, bool /*force*/) {
    show = show && !IsWinnerCharacter;
    for (const Ref<SkinnedRenderer>& renderer : _renderers) {
        renderer->material.ColorNamed("_OutlineColor") = show ? Colors::Red : _outlineOffColor;
        renderer->material.FloatNamed("_OutlineWidth") = show ? _outLineSize : 0;
    }
}

void CharController::CharFinished() {
    _isFinished = true;
    // The target lies 2 further along the world's z, whichever way the runner faces, and the
    // victory pose waits for the tween to end.
    Tween::Move(Object(), Object().Position() + Vec3{0, 0.15f, 2}, 2)
        .OnComplete(_animationController, &AnimationController::StartVictory);
}

void CharController::RagdollActivate(Vec3 direction, float forceMultiplier) {
    // Losing the last limb calls back into this method through PlayerOutOfLimbs. The nested call
    // finds no limb left and goes straight to the ragdoll, so the recursion ends there.
    if (const auto dismemberment = Object().Get<CharDismembermentController>())
        dismemberment->RandomDismember();
    _ragdollController->EnableRagdollDeath(direction, forceMultiplier);
}

void CharController::GrayOutMaterial() {
    for (const Ref<SkinnedRenderer>& renderer : _renderers)
        renderer->material = _grayOutMaterial;
    After(RealSeconds(1), [this] {
        for (const Ref<TailChain>& tail : Object().GetAllInChildren<TailChain>())
            tail->SetEnabled(false);
    });
    // Must follow the material swap, because the outline's colour and width are written into the
    // material now on the renderer.
    SetMarkVisible(false);
}

void CharController::ResetMaterial() {
    for (const Ref<SkinnedRenderer>& renderer : _renderers)
        renderer->material = _defaultMaterial;
}

void CharController::PlayDeadFX() {
    if (!_deadFX)
        return;
    _deadFX->Object().SetActive(true);
    _deadFX->Play();
}

} // namespace Game::Scripts::Controllers
