/*
 * Offers one function that builds a whole level below the given object.
 */
#pragma once

#include "game/game.hpp"

namespace Game {

void MainGameTemplate(SceneObject& root);

} // namespace Game
