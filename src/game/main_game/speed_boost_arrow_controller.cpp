/*
 * Turns trigger contacts into speed changes: entering raises a runner's forward speed, and a
 * player's leaving starts a timed coroutine that restores the default. The list holds the runners
 * this pad is boosting, so a repeated entry does nothing. The pending reset is kept on the runner,
 * where another pad can find and stop it.
 */
#include "game/main_game/speed_boost_arrow_controller.hpp"

namespace Game::Scripts::Controllers {
namespace {

void CancelPendingReset(CharController& runner) {
    if (const auto pending = std::exchange(runner.CoroutineData, {}))
        pending->routine.Stop();
}

} // namespace

void SpeedBoostArrowController::OnTriggerEnter(Collider& other) {
    const Ref<CharController> runner = other.Object().Get<CharController>();
    if (runner && std::ranges::find(_boostingChars, runner) == _boostingChars.end())
        SpeedBoostStart(runner);
}

void SpeedBoostArrowController::SpeedBoostStart(Ref<CharController> runner) {
    const std::string& tag = runner->Object().Tag();
    if (tag != "Player" && tag != "Enemy")
        return;
    // A reset still waiting from an earlier pad would otherwise cut the new boost short.
    CancelPendingReset(*runner);
    // Built on the default speed, not the current one, so pads in a row don't add up.
    runner->SetForwardSpeed(runner->DefaultForwardSpeed() +
                            (tag == "Player" ? _playerSpeedBoostValue : _enemySpeedBoostValue));
    _boostingChars.push_back(runner);
}

void SpeedBoostArrowController::OnTriggerExit(Collider& other) {
    const Ref<CharController> runner = other.Object().Get<CharController>();
    if (!runner || !runner->isPlayer())
        return;
    CancelPendingReset(*runner);
    runner->CoroutineData = {Run(SpeedBoostStop(runner)), this};
}

Routine SpeedBoostArrowController::SpeedBoostStop(Ref<CharController> runner) {
    // Erased before the wait, so stepping back on during it counts as a new entry.
    if (std::erase(_boostingChars, runner) == 0)
        co_return;
    Log::Info(fmt::format("_speedBoostSecond  : {}", _speedBoostSecond));
    co_await GameSeconds(_speedBoostSecond);
    runner->SetDefaultSpeed();
    Log::Info("SpeedBoostStop  : Ended ");
    runner->CoroutineData.reset();
}

} // namespace Game::Scripts::Controllers
