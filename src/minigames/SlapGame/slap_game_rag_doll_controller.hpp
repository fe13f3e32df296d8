#pragma once

#include "engine/physics/rigid_body.hpp"
#include "game/game.hpp"

namespace Game::Minigames::SlapMiniGame::Scripts {

struct SlapGameRagDollValues {
    /// The body that takes the slap.
    Ref<RigidBody> _hitPart;
};

/// The man's limp body, kept kinematic until the last slap knocks him over.
class SlapGameRagDollController : public Behaviour, public Wired<SlapGameRagDollValues> {
public:
    void ActivateRagDollLastSlap();

private:
    void OnCreate() override;
    Routine KnockOver();

    std::vector<Ref<RigidBody>> _ragDollRbs;
};

} // namespace Game::Minigames::SlapMiniGame::Scripts
