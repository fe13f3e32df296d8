#pragma once

#include "game/game.hpp"

namespace Game::Minigames::MarbleGame::Scripts::Controllers {

/// The marble duel's place on the in-game panel, kept for a power meter that the duel does not show.
class ThrowUIController : public Behaviour {
public:
    void ShowPowerMeter() {}
    void HidePowerMeter() {}
};

} // namespace Game::Minigames::MarbleGame::Scripts::Controllers
