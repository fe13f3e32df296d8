#pragma once

#include "engine/scene/scene_object.hpp"

namespace Game {

/// The debug panel (F12) and the recording cursor, over everything else.
void AddDebugTools(Engine::SceneObject& root);

} // namespace Game
