#pragma once

#include "game/main_game/animation_controller.hpp"

namespace Game::Scripts::Behaviours {

/// The dancer of the end scene. Add it after its object's `AnimationController`.
class DummyPlayerBehaviour : public Behaviour {
public:
    void StartDancing() { Object().Get<AnimationController>()->StartDancing(); }

private:
    void OnCreate() override { StartDancing(); }
};

} // namespace Game::Scripts::Behaviours
