#pragma once

#include "engine/scene/scene_object.hpp"

namespace App {

/// The scene that the program starts with.
void TitleScene(Engine::SceneObject& root);

} // namespace App
