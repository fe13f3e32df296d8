#pragma once

#include "art/palette.hpp"
#include "engine/scene/scene_object.hpp"

namespace Art {

struct Doll {
    Ref<SceneObject> model;
    /// Turns on the neck; unturned, it looks the way the body faces.
    Ref<SceneObject> head;
    /// Between the eyes, under the head.
    Ref<SceneObject> gaze;
};

/// The watcher: a wind-up doll, 3.4 m tall unscaled, facing +z, with a key that turns in her back.
Doll AddDoll(SceneObject& parent, const Placement& placement);

} // namespace Art
