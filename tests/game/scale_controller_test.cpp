/*
 * Checks how ScaleController turns the distance to a target into the size of a sign and the height
 * of a post. The fixture builds the three objects and the controller once for each test. A test
 * then moves the target, lets a frame pass so that the controller can act, and reads the local
 * scale and position back. The last test calls the distance function directly and needs no scene.
 */
#include "engine/scene/scene.hpp"
#include "game/flow/scale_controller.hpp"
#include "support/world.hpp"

using namespace Engine;
using Game::Scripts::Controllers::ScaleController;
using Game::Scripts::Controllers::ScaleValues;

namespace {

class DistanceScale : public WorldTest {
protected:
    /// A sign that grows from 1 at its target to 2 at 10 metres, and sinks from a height of 4 to 0 on the way.
    DistanceScale() {
        Scene::Instantiate([this](SceneObject& root) {
            sign = root.AddChild("Sign");
            // Sign and post both lie at depth 0, so the target's z is its depth distance from
            // either of them.
            post = sign->AddChild("Post", {.at = {3, 4, 0}});
            target = root.AddChild("Target", {.at = {7, 5, 10}});
            scale = root.Add<ScaleController>(ScaleValues{._scaleTransform = sign,
                                                          ._positionTransform = post,
                                                          ._targetTransform = target,
                                                          ._maxScale = 2,
                                                          ._minScale = 1,
                                                          ._maxDistanceTarget = 10,
                                                          ._maxYPosition = 4,
                                                          ._minYPosition = 0,
                                                          ._updateYPosition = true});
        });
    }

    // The target stays 7 across and 5 up, so counting those would show: at depth 0 the full
    // distance from the origin is about 8.6 and not 0.
    void PlaceTargetAt(float depth) {
        target->SetPosition({7, 5, depth});
        world.Step();
    }

    Ref<SceneObject> sign;
    Ref<SceneObject> post;
    Ref<SceneObject> target;
    Ref<ScaleController> scale;
};

TEST_F(DistanceScale, FollowsTheDepthDistanceToTheTargetWithoutClamping) {
    struct Case {
        float depth;
        float scale;
        float height;
    };
    // Across and up do not count; behind counts as in front; past the full distance it goes on growing.
    for (const Case& expected :
         {Case{10, 2, 4}, Case{5, 1.5f, 2}, Case{0, 1, 0}, Case{-5, 1.5f, 2}, Case{15, 2.5f, 6}}) {
        // At depth 5 of 10 the share is 0.5, which gives a scale of 1 + 0.5 * (2 - 1) = 1.5 and a
        // height of 0.5 * 4 = 2. At 15 the share is 1.5, which gives 2.5 and 6.
        PlaceTargetAt(expected.depth);
        EXPECT_FLOAT_EQ(sign->LocalScale().x, expected.scale) << "at " << expected.depth;
        EXPECT_FLOAT_EQ(sign->LocalScale().z, expected.scale) << "at " << expected.depth;
        EXPECT_FLOAT_EQ(post->LocalPosition().y, expected.height) << "at " << expected.depth;
        EXPECT_FLOAT_EQ(post->LocalPosition().x, 3) << "at " << expected.depth;
    }
}

TEST_F(DistanceScale, TheDistanceOfNowCanBecomeTheFullOne) {
    PlaceTargetAt(4);
    // Depth 4 becomes the full distance in place of 10, so the target where it stands gives the
    // largest scale, 2, and depth 2 is half way, 1.5.
    scale->SetCurrentDistance();
    world.Step();
    EXPECT_FLOAT_EQ(sign->LocalScale().x, 2);
    PlaceTargetAt(2);
    EXPECT_FLOAT_EQ(sign->LocalScale().x, 1.5f);
}

TEST_F(DistanceScale, DoesNothingWithoutATarget) {
    PlaceTargetAt(5);
    target->Destroy();
    // The frame at depth 5 left the scale at 1.5. A 3 that outlasts the next step shows that the
    // controller no longer writes to the sign.
    sign->SetLocalScale(3);
    world.Step();
    EXPECT_FLOAT_EQ(sign->LocalScale().x, 3);
}

TEST(Distances, AlongTheDepthAloneOrInFull) {
    // The points differ by 3, 4 and 4, and depth alone gives 4. The second pair shares its depth,
    // so the full distance is that of a 3-4-5 triangle.
    EXPECT_FLOAT_EQ(ScaleController::GetDistance({1, 2, 3}, {4, 6, -1}, true), 4);
    EXPECT_FLOAT_EQ(ScaleController::GetDistance({1, 2, 3}, {4, 6, 3}, false), 5);
}

} // namespace
