/*
 * Turns pointer input into aim and fire. A press starts the MoneyFlow coroutine, which throws from
 * the front of a queue; notes rejoin at the back through ReturnCash, so the pool is used in
 * rotation. Releasing the pointer or finishing the level clears _isMoneyFlowOn, which the
 * coroutine checks before each throw. Dragging turns the gun whether or not notes are flowing.
 */
#include "minigames/MoneyGun/money_gun_player_controller.hpp"

#include "engine/platform/screen.hpp"
#include "game/input/input_controller.hpp"
#include "game/tutorials/tutorial_controller.hpp"
#include "minigames/MoneyGun/money_gun_level_behaviour.hpp"

namespace Game::Minigames::MoneyGun::Scripts {

void MoneyGunPlayerController::OnStart() {
    _cashQueue.assign(_cashBehaviours.begin(), _cashBehaviours.end());
    // Scaled by pixel density: with a setting of 40, a 463 dpi screen gives 463 / 4630 * 40 = 4.
    _inputCurrentSensitivity = Screen::Dpi / DensityReferenceDpi * _inputSensitivity;
    SubInput();
    TutorialController::Instance()->Play(TutorialType::Drag, {}, "Drag to Throw Cash", 1);
    _moneyGunLevelBehaviour = Scene::Find<MoneyGunLevelBehaviour>();
    if (_moneyGunLevelBehaviour)
        _moneyGunLevelBehaviour->MoneyGunLevelComplete.Add(this, &MoneyGunPlayerController::LevelEnded);
}

void MoneyGunPlayerController::OnDisable() {
    UnSubInput();
}

void MoneyGunPlayerController::SubInput() {
    InputController::Dragging.Add(this, &MoneyGunPlayerController::Dragging);
    InputController::PointerDown.Add(this, &MoneyGunPlayerController::StartMoneyFlow);
    InputController::PointerUp.Add(this, &MoneyGunPlayerController::StopMoneyFlow);
}

void MoneyGunPlayerController::UnSubInput() {
    InputController::Dragging.Remove(this, &MoneyGunPlayerController::Dragging);
    InputController::PointerDown.Remove(this, &MoneyGunPlayerController::StartMoneyFlow);
    InputController::PointerUp.Remove(this, &MoneyGunPlayerController::StopMoneyFlow);
}

void MoneyGunPlayerController::StartMoneyFlow(Vec2 /*pointer*/) {
    if (!std::exchange(_tutorialClosed, true))
        TutorialController::Instance()->StopActiveTutorial();
    _isMoneyFlowOn = true;
    Run(MoneyFlow());
}

void MoneyGunPlayerController::StopMoneyFlow() {
    _isMoneyFlowOn = false;
}

void MoneyGunPlayerController::LevelEnded() {
    _isMoneyFlowOn = false;
    // With the handlers gone, a press or drag after the end neither restarts the flow nor turns
    // the gun.
    UnSubInput();
}

Routine MoneyGunPlayerController::MoneyFlow() {
    while (_isMoneyFlowOn) {
        // An empty queue skips the throw but not the wait, so the loop neither spins nor ends, and
        // it fires again once a note is back.
        if (!_cashQueue.empty()) {
            const Ref<MoneyGunCashBehaviour> cash = _cashQueue.front();
            _cashQueue.pop_front();
            if (cash)
                cash->ThrowCash();
        }
        co_await GameSeconds(_moneyGunFlowGap);
    }
}

void MoneyGunPlayerController::Dragging(Vec2 /*pointer*/, Vec2 delta) {
    // Angles are read back as 0 to 360: one a hair below 0 must stay at the low limit, not jump to the high one.
    const Vec3 euler = Object().LocalEuler();
    const float step = _inputCurrentSensitivity * InputController::DragSeconds;
    // With a step of 0.1, a pitch of 10 and a delta.y of 5 give 9.5; yaw adds its delta instead.
    const float pitch = std::clamp(SignedAngle(euler.x) - delta.y * step, 0.0f, _xMaxAngle);
    const float yaw = std::clamp(SignedAngle(euler.y) + delta.x * step, 0.0f, _yMaxAngle);
    Object().SetLocalEuler({pitch, yaw, euler.z});
}

void MoneyGunPlayerController::ReturnCash(Ref<MoneyGunCashBehaviour> cash) {
    _cashQueue.push_back(cash);
}

} // namespace Game::Minigames::MoneyGun::Scripts
