/*
 * Turns press, drag and release into running, sidestepping and turning the model. The input
 * callbacks store where the press began and a signed steering value, and OnUpdate applies that
 * value while the pointer is held. Starting to move also offers the player to the projectile
 * controller as a target, so running on red is what gets it shot.
 */
#include "game/main_game/player_controller.hpp"

#include "engine/platform/input.hpp"
#include "game/flow/game_controller.hpp"
#include "game/flow/level_behaviour.hpp"
#include "game/input/input_controller.hpp"
#include "game/main_game/buffer_gate_controller.hpp"
#include "game/main_game/projectile_controller.hpp"

namespace Game::Scripts::Controllers {
namespace {

constexpr float DeadZonePixels = 50;
constexpr float FullSteerPixels = 250;
constexpr float SteerDegrees = 35;
constexpr float TurnSeconds = 0.2f;

} // namespace

void PlayerController::OnEnable() {
    // If the finger is already down at this point, steering is measured from here and not from an
    // old press.
    _initialPressPos = Input::PointerPosition();
    InputController::PointerDown.Add(this, &PlayerController::OnPointerDown);
    InputController::Dragging.Add(this, &PlayerController::OnDragging);
    InputController::DragEnd.Add(this, &PlayerController::OnDragEnd);
    InputController::PointerUp.Add(this, &PlayerController::OnPointerUp);
    BufferGateController::HatBoost.Add(this, &PlayerController::PlayerHatBoost);
}

void PlayerController::OnDisable() {
    InputController::PointerDown.RemoveAll(this);
    InputController::Dragging.RemoveAll(this);
    InputController::DragEnd.RemoveAll(this);
    InputController::PointerUp.RemoveAll(this);
    BufferGateController::HatBoost.RemoveAll(this);
    // This ends the tweens of the whole level, not just those of the player.
    if (const Ref<LevelBehaviour> level = Object().GetInParents<LevelBehaviour>())
        Tween::KillUnder(level->Object());
}

void PlayerController::OnPointerDown(Vec2 position) {
    _initialPressPos = position;
    if (!IsDead && !*GameController::GameOver)
        StartMoving();
}

void PlayerController::OnDragging(Vec2 position, Vec2 /*delta*/) {
    const float aside = position.x - _initialPressPos.x;
    // The result runs from -1 to 1. With the finger 150 pixels to the right it is (150 - 50) / 200
    // = 0.5, which turns the model by 17.5 degrees; within 50 pixels the clamp gives 0.
    _direction = glm::sign(aside) * Clamp01((std::abs(aside) - DeadZonePixels) / (FullSteerPixels - DeadZonePixels));
}

void PlayerController::OnPointerUp() {
    if (*GameController::GameOver)
        return;
    _move = false;
    FaceForward();
    if (!IsDead)
        _animationController->StartIdle();
}

void PlayerController::OnUpdate() {
    if (IsDead || *GameController::GameOver || OnSecondChanceScreen)
        return;
    // A held pointer renews the time below, so steering left over after more than 0.2 s without a
    // press is dropped here.
    if (_direction != 0 && Time::Now() - _lastDraggingTime > TurnSeconds)
        FaceForward();
    CharController::OnUpdate();
    if (!*InputController::IsPressed)
        return;

    StartMoving();
    Sidestep();
    _model->SetEuler({0, SteerDegrees * _direction, 0});
    _lastDraggingTime = Time::Now();
}

void PlayerController::StartMoving() {
    // This can run on each held frame: AddKillableChar ignores the call unless the light is red
    // and the grace is over, and the set keeps no duplicates.
    if (ProjectileController::Instance)
        ProjectileController::Instance->AddKillableChar(this);
    _move = true;
    _animationController->StartRunning();
}

void PlayerController::FaceForward() {
    _direction = 0;
    // A turn that is under way is finished first, so that two tweens do not drive the same
    // rotation.
    Tween::Complete(_model);
    Tween::LocalRotation(_model, {}, TurnSeconds);
}

Routine PlayerController::HatEnableDisable(bool isActive) {
    const Ref<MeshRenderer> hat = _playerHat->Get<MeshRenderer>();
    hat->SetEnabled(isActive);
    HaveShield = true;
    // A hit may clear the shield during this wait, but the wait still runs to its end.
    co_await GameSeconds(_hatBoostSeconds);
    HaveShield = false;
    hat->SetEnabled(!isActive);
}

} // namespace Game::Scripts::Controllers
