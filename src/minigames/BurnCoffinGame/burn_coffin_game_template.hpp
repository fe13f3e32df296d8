#pragma once

#include "engine/scene/scene_object.hpp"

namespace Game {

/// Three toy chests on a nursery floor, and a row of toy ovens that match them in colour and emblem.
void BurnCoffinGameTemplate(Engine::SceneObject& root);

} // namespace Game
