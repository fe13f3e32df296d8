#pragma once

#include "engine/ui/canvas.hpp"
#include "game/game.hpp"

namespace Game::Scripts::Views::Elements {

/// Shows the canvas on its object only during play: with the in-game panel, and until the end ceremony begins.
class LevelHud : public Behaviour {
    void OnLateUpdate() override;
};

} // namespace Game::Scripts::Views::Elements
