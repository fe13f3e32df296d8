#pragma once

#include "engine/physics/collider.hpp"
#include "game/game.hpp"

namespace Game::Minigames::SlapMiniGame::Scripts {

/// The tags of what a thrown tile lands on.
inline constexpr const char* TileTag = "SlapGameTile";
inline constexpr const char* GroundTag = "Ground";

struct ThrowingTileValues {
    /// Newtons, for one fixed step.
    float _throwPower = 20;
};

/// The player's tile: held in the hand, kinematic, until it is thrown. A thrown tile raises `TileHit` when it lands
/// on the target tile or the ground; its collider should meet nothing else, so that every throw ends in one.
class ThrowingTileBehaviour : public Behaviour, public Wired<ThrowingTileValues> {
public:
    Event<> TileHit;

    /// Sets the tile free and pushes it once towards the world `position`.
    void ThrowToTarget(Vec3 position);
    /// Back into the hand, kinematic.
    void ResetPosition();

private:
    void OnCreate() override;
    void OnCollisionEnter(Collider& other) override;

    Ref<SceneObject> _startParent;
    Vec3 _startLocalPos;
    Quat _startLocalRot;
    Ref<RigidBody> _rb;
};

} // namespace Game::Minigames::SlapMiniGame::Scripts
