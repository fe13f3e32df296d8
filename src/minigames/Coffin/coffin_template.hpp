#pragma once

#include "engine/scene/scene_object.hpp"

namespace Game {

/// An open toy chest on the nursery floor, seen from above, with a limp contestant lying over it and the tin soldiers
/// who will carry it away.
void CoffinTemplate(Engine::SceneObject& root);

} // namespace Game
