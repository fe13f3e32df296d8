#include "minigames/ShootVictims/shoot_victims_layout.hpp"
#include "minigames/ShootVictims/shot_victim_hand_controller.hpp"
#include "support/world.hpp"

using namespace Engine;
using namespace Game;
using Game::Minigames::ShootVictims::Scripts::Controllers::ShotVictimHandController;
using Game::Minigames::ShootVictims::Scripts::Controllers::ShotVictimHandValues;

namespace {

/// The hand and the sight, on an object that never runs, so that only the turning is tried.
class Aiming : public WorldTest {
protected:
    Aiming() {
        rig.SetActive(false);
        aim = &rig.Add<ShotVictimHandController>(ShotVictimHandValues{
            ._hand = hand, ._cam = rig, ._xMinAngle = -8, ._xMaxAngle = 48, ._yMinAngle = -36, ._yMaxAngle = 36});
    }

    /// The angles as the transform gives them back, after they were set as given.
    Vec3 ReadBack(Vec3 angles) { return hand.SetLocalEuler(angles).LocalEuler(); }

    SceneObject& rig = Scene::Create("Rig");
    SceneObject& hand = rig.AddChild("Hand");
    ShotVictimHandController* aim = nullptr;
};

TEST_F(Aiming, TurnsByTheDragFromAnglesJustBelowZeroWithoutJumpingToALimit) {
    struct Case {
        Vec3 angles;
        Vec2 drag;
        Vec3 expected;
    };
    const Case cases[] = {
        {{20, -0.05f, 0}, {-1, 0}, {20, -0.15f, 0}}, // a hair left of straight ahead reads back as 359.95
        {{20, 0.05f, 0}, {-1, 0}, {20, -0.05f, 0}},  // and crosses 0 going left
        {{-0.05f, 10, 0}, {0, 1}, {-0.15f, 10, 0}},  // a hair above level reads back as 359.95 too
        {{20, -35.95f, 0}, {-5, 0}, {20, -36, 0}},   // the left limit holds
        {{20, 35.95f, 0}, {5, 0}, {20, 36, 0}},      // and the right one
        {{47.9f, 0, 0}, {0, -10}, {48, 0, 0}},       // the aim stops short of looking straight down
        {{-7.9f, 0, 0}, {0, 10}, {-8, 0, 0}},        // and of the sky
    };
    for (const Case& test : cases) {
        const Vec3 turned = aim->TurnedBy(ReadBack(test.angles), test.drag, 0.1f);
        EXPECT_NEAR(turned.x, test.expected.x, 1e-3f) << "from " << test.angles.x << ", " << test.angles.y;
        EXPECT_NEAR(turned.y, test.expected.y, 1e-3f) << "from " << test.angles.x << ", " << test.angles.y;
    }
}

/// A red light lasts until its victims are shot, so the sight must reach every spot where one may stand.
TEST(ShootVictimsSet, TheSightReachesEveryRunnerShortOfTheLine) {
    const ShootVictimsLayout& set = ShootVictimsSet;
    const float half = set.mat.width / 2;
    for (const float x : {-half, 0.0f, half}) {
        for (const float z : {-2.0f, 10.0f, set.mat.finishZ}) {
            for (const float height : {0.6f, 1.5f}) {
                const Vec3 toRunner = Vec3{x, height, z} - set.eye;
                const float yaw = glm::degrees(std::atan2(toRunner.x, toRunner.z));
                const float pitch = glm::degrees(std::atan2(-toRunner.y, std::hypot(toRunner.x, toRunner.z)));
                EXPECT_LT(std::abs(yaw), set.yawLimit) << x << ", " << z;
                EXPECT_GT(pitch, set.pitchLimits.x) << x << ", " << z;
                EXPECT_LT(pitch, set.pitchLimits.y) << x << ", " << z;
            }
        }
    }
}

} // namespace
