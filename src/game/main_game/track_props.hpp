#pragma once

#include "engine/physics/character_mover.hpp"
#include "game/game.hpp"

namespace Game::Scripts::Behaviours {

struct SpinningPropValues {
    Ref<SceneObject> _spinningPartTransform;
};

class SpinningPropBehaviour : public Component, public Wired<SpinningPropValues> {
public:
    /// Two full turns; `direction` is 1 or -1.
    void SpinProp(int direction) {
        Tween::Complete(_spinningPartTransform, Callbacks::Skip);
        const Vec3 turned = _spinningPartTransform->LocalEuler() + Vec3{0, 720 * direction, 0};
        Tween::LocalRotation(_spinningPartTransform, turned, 1.5f, Turn::Full);
    }
};

struct PropTriggerValues {
    int _direction = 1;
};

/// Spins the prop above it when a runner brushes its trigger.
class PropTriggerBehaviour : public Behaviour, public Wired<PropTriggerValues> {
    void OnTriggerEnter(Collider& other) override {
        if (other.Object().Get<CharacterMover>())
            Object().GetInParents<SpinningPropBehaviour>()->SpinProp(_direction);
    }
};

/// Marks a piece of track for the tool that restyles footage. The piece's first four renderers are its stripes and
/// sides, in the order stripes 1, sides 1, sides 2, stripes 2.
class PlatformSearchHelper : public Component {};

} // namespace Game::Scripts::Behaviours
