#pragma once

#include "engine/scene/scene_object.hpp"

/// What a player would find on the screen as it stands. None of this needs drawing.
namespace Engine::UiQuery {

/// The topmost object that takes presses at a screen position.
Ref<SceneObject> HitAt(Vec2 position);
/// The object whose pointer handlers a press there would reach; empty if there is none, or the press is blocked.
Ref<SceneObject> ReceiverAt(Vec2 position);
/// Whether a press on the middle of the object's rectangle would reach it.
bool IsReachable(const SceneObject& object);
/// Whether an image or label on or below the object is drawn with its middle on the screen, neither masked away nor
/// behind an opaque image of something else.
bool IsVisible(const SceneObject& object);

} // namespace Engine::UiQuery
