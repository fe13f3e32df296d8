/*
 * Checks the animator and the two-link reach on a model with two nested joints. Clips that hold
 * both joints at a fixed height turn each blend into a number that can be read off a position.
 * Tests build a graph of states and transitions, set parameters, advance the world and compare
 * heights, state names, events or the model's own position.
 */
#include "engine/animation/animator.hpp"
#include "engine/animation/ik.hpp"
#include "support/geometry.hpp"
#include "support/world.hpp"

using namespace Engine;

namespace {

/// Holds both joints at a height.
ClipPtr Holding(float height, ClipSettings settings = {}) {
    // Sets local heights. The second joint hangs from the first, so in the world it stands at
    // twice the height.
    settings.pose = [height](std::span<JointKey> joints, float) { joints[0].shift.y = joints[1].shift.y = height; };
    return std::make_shared<Clip>(2, std::move(settings));
}

class Animators : public WorldTest {
protected:
    Animator& Animate(AnimatorGraph graph) {
        // The order of the joints gives the indices that poses and layers use: 1 is the second
        // joint.
        return model.Add<Animator>(std::vector<Ref<SceneObject>>{first, second}, MakeGraph(std::move(graph)));
    }

    SceneObject& model = Scene::Create("model");
    SceneObject& first = model.AddChild("first");
    SceneObject& second = first.AddChild("second");
};

TEST_F(Animators, BlendToTheFirstStateThatAppliesAndLetATriggeredOnePlayOut) {
    // Transitions are tried in order and an empty source fits any state. Idle has no condition, so
    // it must come last or it would win over the others.
    Animator& animator = Animate(
        {{.states = {{"idle", Holding(0)}, {"run", Holding(1)}, {"wave", Holding(2, {.loops = false}), 1, true}},
          .transitions = {
              {"", "wave", {When::Triggered("Wave")}}, {"", "run", {When::Is("IsRunning")}, 1}, {"", "idle"}}}});
    // Lets the animator enter idle before the parameter changes. The blend to run lasts 1 s, so
    // 0.5 s later the height is halfway from 0 to 1.
    world.Step();
    animator.SetBool("IsRunning", true);
    world.Advance(0.5s);
    EXPECT_NEAR(first.Position().y, 0.5f, 0.01f);

    animator.SetTrigger("Wave");
    // IsRunning still holds, yet run may not take over until the wave has played out, which it has
    // after 1.2 s.
    world.Advance(0.9s);
    EXPECT_EQ(animator.StateName(), "wave");
    world.Advance(0.3s);
    EXPECT_EQ(animator.StateName(), "run");
}

TEST_F(Animators, BlendForAsLongWhenPlayingBackwards) {
    Animator& animator = Animate({{.states = {{"idle", Holding(0)}, {"run", Holding(1)}},
                                   .transitions = {{"", "run", {When::Is("IsRunning")}, 1}, {"", "idle"}}}});
    // Reverses the clips, but the blend must still run forward: half done at 0.5 s and complete at
    // 1.1 s.
    animator.speed = -1;
    world.Step();
    EXPECT_FLOAT_EQ(first.Position().y, 0);

    animator.SetBool("IsRunning", true);
    world.Advance(0.5s);
    EXPECT_NEAR(first.Position().y, 0.5f, 0.01f);
    world.Advance(0.6s);
    EXPECT_FLOAT_EQ(first.Position().y, 1);
}

TEST_F(Animators, RaiseAnEventAndCarryTheRootOncePerLoopAtAnyFrameRate) {
    const auto forward = [](float phase) { return Vec3{0, 0, 2 * phase}; };
    Animator& animator =
        Animate({{.states = {{"walk", Holding(0, {.rootMotion = forward, .events = {{0.99f, "step"}}})}}}});
    animator.appliesRootMotion = true;
    model.SetEuler({0, 90, 0});
    int steps = 0;
    animator.ClipEventReached.Add(model, [&] { ++steps; });
    // Frames of 0.08 s do not divide a loop of 1 s. The first loop ends within the frame from 0.96
    // to 1.04 s, which also holds the event at 0.99, so neither may be lost there.
    world.SetFrameRate(12.5);
    world.Advance(3.2s);

    EXPECT_EQ(steps, 3);
    // 3.2 loops of 2 units make 6.4, and the quarter turn carries forward motion from z to x.
    EXPECT_THAT(model.Position(), IsNear(Vec3{6.4f, 0, 0}));
}

TEST_F(Animators, MixAnUpperLayerIntoItsOwnJointsByWeight) {
    Animate({{.states = {{"base", Holding(1)}}}, {.states = {{"upper", Holding(3)}}, .joints = {1}}})
        .SetLayerWeight(1, 0.25f);
    world.Step();
    EXPECT_FLOAT_EQ(first.LocalPosition().y, 1);
    // A quarter of the way from 1 to 3 is 1.5. The first joint is not in the layer's list and
    // keeps 1.
    EXPECT_FLOAT_EQ(second.LocalPosition().y, 1.5f);
}

TEST_F(Animators, ReachAGoalWithTheElbowOutAndStretchTowardsOneTooFar) {
    second.SetLocalPosition({0, -1, 0});
    SceneObject& hand = second.AddChild("hand", {.at = {0, -1, 0}});
    // Both links are 1 long and the goal is 1 away, which makes an equilateral triangle. The elbow
    // then stands about 0.87 out to the right.
    Ik::Reach(hand, {0, 0, 1}, Axis::Right);
    EXPECT_THAT(hand.Position(), IsNear(Vec3{0, 0, 1}));
    EXPECT_GT(second.Position().x, 0.8f);

    // The goal is 9 away but the arm reaches 2, so it ends straight, pointing at the goal.
    Ik::Reach(hand, {0, 9, 0}, Axis::Right);
    EXPECT_THAT(hand.Position(), IsWithin(0.01f, Vec3{0, 2, 0}));
}

} // namespace
