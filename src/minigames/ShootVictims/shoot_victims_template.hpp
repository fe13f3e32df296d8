#pragma once

#include "game/game.hpp"

namespace Game {

/// The play mat seen from the guard's tower behind the start, with the doll at the far end.
void ShootVictimsTemplate(SceneObject& root);

} // namespace Game
