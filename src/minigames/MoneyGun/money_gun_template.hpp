#pragma once

#include "engine/scene/scene_object.hpp"

namespace Game {

/// A doll's-house courtyard where poor victims stand between their guards, and the gun that showers them with notes.
void MoneyGunTemplate(Engine::SceneObject& root);

} // namespace Game
