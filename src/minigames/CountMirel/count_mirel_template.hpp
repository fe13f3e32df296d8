#pragma once

#include "engine/scene/scene_object.hpp"

namespace Game::Minigames::CountMirel {

/// By day: gates early and often, three enemy groups.
void CountMirelTemplate(Engine::SceneObject& root);
/// At dusk: a longer run with wider holes and a stronger boss.
void CountMirel2Template(Engine::SceneObject& root);

} // namespace Game::Minigames::CountMirel
