#pragma once

#include "engine/scene/scene.hpp"

namespace Game {

/// The glass bridge between two shelves, high over a fish tank.
void GlassTemplate(Engine::SceneObject& root);

} // namespace Game
