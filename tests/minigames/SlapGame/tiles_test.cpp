#include "engine/physics/physics.hpp"
#include "minigames/SlapGame/slap_game_template.hpp"
#include "support/world.hpp"

using namespace Game;
using namespace Game::Minigames::SlapMiniGame;

namespace {

class Tiles : public WorldTest {
protected:
    Tiles() {
        Scene::Instantiate([this](SceneObject& root) { parts = AddTiles(root); });
        parts.throwTile->TileHit.Add(world, [this] { ++hits; });
    }

    /// Throws from the hand, and says whether the tile landed within the time.
    bool LandsWhenThrownAt(Vec3 target) {
        hits = 0;
        parts.throwTile->ResetPosition();
        parts.throwTile->ThrowToTarget(target);
        return world.AdvanceUntil([this] { return hits > 0; }, 3s);
    }

    TileParts parts;
    int hits = 0;
};

TEST_F(Tiles, EveryThrowLandsWhereverItIsAimed) {
    // The crosshair's whole square and beyond, and straight ahead, sideways and back at the thrower's feet.
    const std::vector<Vec3> targets{{-0.12f, 0.04f, -0.12f}, {0.12f, 0.04f, 0.12f}, {0, 0.04f, 0},
                                    {0.12f, 0.04f, -0.12f},  {1.5f, 0.04f, 0.3f},   {-3, 0.04f, 8},
                                    {0, 0.3f, 30},           {5, 0.04f, -0.6f},     {0.3f, 0.04f, -0.6f}};
    for (const Vec3& target : targets)
        EXPECT_TRUE(LandsWhenThrownAt(target)) << target.x << ", " << target.z;

    // Once the target tile has been knocked free, it still counts.
    parts.flipTile->FlipTile();
    world.Advance(2s);
    parts.flipTile->ResetPosition();
    EXPECT_TRUE(LandsWhenThrownAt({0, 0.04f, 0}));
}

TEST_F(Tiles, AThrownTileGoesBackIntoTheHand) {
    const Vec3 held = parts.throwTile->Object().Position();
    ASSERT_TRUE(LandsWhenThrownAt({0, 0.04f, 0}));
    EXPECT_GT(glm::distance(parts.throwTile->Object().Position(), held), 0.2f);

    parts.throwTile->ResetPosition();
    world.Advance(1s);
    EXPECT_LT(glm::distance(parts.throwTile->Object().Position(), held), 1e-4f);
    EXPECT_TRUE(parts.throwTile->Object().Get<RigidBody>()->IsKinematic());
}

TEST_F(Tiles, ATargetTileLeftFreeGathersNoSpeedWhileItIsTossedAgain) {
    const Vec3 start = parts.flipTile->Object().Position();
    parts.flipTile->FlipTile();
    world.Advance(2s);
    parts.flipTile->ResetPosition();
    parts.flipTile->ShakeTile();

    // Near the end of the toss.
    world.Advance(0.45s);
    EXPECT_LT(glm::length(parts.flipTile->Object().Get<RigidBody>()->Velocity()), 1.0f);
    world.Advance(1s);
    EXPECT_NEAR(parts.flipTile->Object().Position().y, start.y, 0.02f);
}

} // namespace
