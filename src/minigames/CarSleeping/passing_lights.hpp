#pragma once

#include "game/game.hpp"

namespace Game::Minigames::CarSleeping::Scripts {

struct PassingLightsValues {
    /// Metres a second, against the bus's heading.
    float _speed = 9;
    /// The lamps go round along z between these two.
    float _fromZ = 30;
    float _toZ = -30;
};

/// Street lamps that slide past the windows, as if the bus drove on through the night.
class PassingLights : public Behaviour, public Wired<PassingLightsValues> {
    void OnUpdate() override;
};

} // namespace Game::Minigames::CarSleeping::Scripts
