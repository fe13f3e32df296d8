#pragma once

#include "engine/scene/scene_object.hpp"

namespace Game {

/// A sandpit with chalked zones before a brick wall: the player's hand and line of marbles on one side, the opponent
/// crouched on the other, and the guard by the wall.
void MarbleTemplate(Engine::SceneObject& root);

} // namespace Game
