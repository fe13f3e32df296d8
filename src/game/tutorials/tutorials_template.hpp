#pragma once

#include "game/game.hpp"

namespace Game {

/// The hints and their controller, on a canvas.
void AddTutorials(SceneObject& canvas);

} // namespace Game
