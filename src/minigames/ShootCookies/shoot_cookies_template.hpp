#pragma once

#include "engine/scene/scene_object.hpp"

namespace Game {

/// The judge's desk at the head of a roped queue of contestants, each with a cookie.
void ShootCookiesTemplate(Engine::SceneObject& root);

} // namespace Game
