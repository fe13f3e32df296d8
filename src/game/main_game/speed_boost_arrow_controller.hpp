#pragma once

#include "game/main_game/char_controller.hpp"

namespace Game::Scripts::Controllers {

struct SpeedPadValues {
    /// Metres a second on top of the default speed.
    float _playerSpeedBoostValue = 3;
    float _enemySpeedBoostValue = 2;
    float _speedBoostSecond = 1;
};

/// A speed pad. The player keeps its bonus for a moment after leaving it, and a bot for good.
class SpeedBoostArrowController : public Behaviour, public Wired<SpeedPadValues> {
public:
    void SpeedBoostStart(Ref<CharController> runner);
    Routine SpeedBoostStop(Ref<CharController> runner);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    std::vector<Ref<CharController>> _boostingChars;
};

} // namespace Game::Scripts::Controllers
