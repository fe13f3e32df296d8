#pragma once

#include "engine/ui/canvas.hpp"
#include "game/game.hpp"

namespace Game::Scripts::Views::Elements {

/// Shows the canvas on its object only during play: with the in-game panel, and until the end ceremony begins.
class LevelHud : public Behaviour {
    void OnLateUpdate() override;
};

/// Draws the renderers on its object only while the in-game panel is up: a prop that invites play, such as a pointing
/// hand, is not left standing under the panels that end a level.
class DrawnDuringPlay : public Behaviour {
    void OnLateUpdate() override;
};

} // namespace Game::Scripts::Views::Elements
