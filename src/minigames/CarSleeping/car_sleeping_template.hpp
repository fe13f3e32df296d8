#pragma once

#include "engine/scene/scene_object.hpp"

namespace Game {

/// Inside a tin bus at night, two rows of seated passengers, and the spray can in the player's hand.
void CarSleepingTemplate(Engine::SceneObject& root);

} // namespace Game
