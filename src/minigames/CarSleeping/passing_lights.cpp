/*
 * Slides each child lamp along z every frame and wraps it round past the end.
 */
#include "minigames/CarSleeping/passing_lights.hpp"

namespace Game::Minigames::CarSleeping::Scripts {

void PassingLights::OnUpdate() {
    const float span = _fromZ - _toZ;
    for (const Ref<SceneObject>& lamp : Object().Children()) {
        Vec3 at = lamp->LocalPosition();
        at.z -= _speed * Time::Delta();
        // Adding the span, not jumping to _fromZ, keeps the overshoot: -30.1 becomes 29.9, so the
        // spacing holds.
        if (at.z < _toZ)
            at.z += span;
        lamp->SetLocalPosition(at);
    }
}

} // namespace Game::Minigames::CarSleeping::Scripts
