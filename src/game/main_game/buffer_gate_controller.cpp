/*
 * Reacts to the player entering the trigger, either by raising the shield event or by slowing the
 * runner for a set time.
 */
#include "game/main_game/buffer_gate_controller.hpp"

namespace Game::Scripts::Controllers {

void BufferGateController::OnTriggerEnter(Collider& other) {
    const Ref<CharController> runner = other.Object().Get<CharController>();
    if (!runner || !runner->isPlayer())
        return;
    if (_imBuffer)
        HatBoost.Raise(true);
    else
        Run(SpeedBoostStop(runner));
}

Routine BufferGateController::SpeedBoostStop(Ref<CharController> runner) {
    // Counts from the default speed, not the current one, so repeated gates do not add up: 8 less
    // 5 is 3 each time.
    runner->SetForwardSpeed(runner->DefaultForwardSpeed() - _playerSpeedBoostValue);
    co_await GameSeconds(_speedBoostSecond);
    runner->SetDefaultSpeed();
}

} // namespace Game::Scripts::Controllers
