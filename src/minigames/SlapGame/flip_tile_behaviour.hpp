#pragma once

#include "engine/particles/particle_system.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/game.hpp"

namespace Game::Minigames::SlapMiniGame::Scripts {

struct FlipTileValues {
    /// Goes off when the tile flips over.
    Ref<ParticleSystem> _flipEffect;
};

/// The target tile on the ground: it flips over when it is hit, and only shakes when it is missed.
class FlipTileBehaviour : public Behaviour, public Wired<FlipTileValues> {
public:
    void FlipTile();
    void ShakeTile();
    /// Back to where it lay at first; its body stays as it is.
    void ResetPosition();

private:
    void OnCreate() override;
    void Toss(float jumpHeight, Vec3 endDegrees);
    void SetFree();

    Vec3 _startPos;
    Quat _startRot;
    Ref<RigidBody> _rb;
};

} // namespace Game::Minigames::SlapMiniGame::Scripts
