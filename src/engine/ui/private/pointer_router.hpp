#pragma once

#include "engine/scene/scene_object.hpp"

/// Turns the changes of the pointer into the calls that `PointerHandler` describes.
namespace Engine::PointerRouter {

/// Listens to the pointer from now on. Further calls do nothing.
void Start();
/// The object's running components that are pointer handlers.
std::vector<Ref<Component>> HandlersOf(const SceneObject& object);

} // namespace Engine::PointerRouter
