/*
 * Checks the full body solver on a stick figure made of plain scene objects. The fixture builds
 * the bones, hands them to the solver as a rig and sets goals through its effectors, and a world
 * step then solves the pose. Tests compare bone positions with goals that are in reach, out of
 * reach, weightless, or tied to another object that moves or is destroyed. As the rest pose is
 * known, the expected heights and distances follow from the bone offsets.
 */
#include "engine/animation/full_body_ik.hpp"
#include "support/geometry.hpp"
#include "support/world.hpp"

using namespace Engine;
using Part = FullBodyIk::Part;

namespace {

/// A stick body standing on the origin with its arms hanging: each limb is two links of 0.3 m (arms) or 0.45 m (legs).
class FullBodyIks : public WorldTest {
protected:
    FullBodyIks() {
        // The left side, at negative x, goes first, so index 0 of hands and feet is left and index
        // 1 is right.
        for (const float side : {-1.0f, 1.0f}) {
            SceneObject& arm = spine.AddChild("Arm", {.at = {side * 0.3f, 0.4f, 0}});
            hands.push_back(arm.AddChild("ForeArm", {.at = {0, -0.3f, 0}}).AddChild("Hand", {.at = {0, -0.3f, 0}}));
            SceneObject& thigh = root.AddChild("UpLeg", {.at = {side * 0.1f, -0.05f, 0}});
            feet.push_back(thigh.AddChild("Leg", {.at = {0, -0.45f, 0}}).AddChild("Foot", {.at = {0, -0.45f, 0}}));
        }
        // Comes after the loop because the rig takes the hands and feet collected there.
        ik = body.Add<FullBodyIk>(FullBodyRig{.root = root,
                                              .spine = spine,
                                              .head = head,
                                              .headCenter = {0, 0.2f, 0},
                                              .leftHand = hands[0],
                                              .rightHand = hands[1],
                                              .leftFoot = feet[0],
                                              .rightFoot = feet[1]});
    }

    // Overwrites both the position and the weight, so a later call for the same part replaces the
    // earlier goal, and a weight of 0 releases it.
    IkEffector& Goal(Part part, Vec3 position, float weight = 1) {
        IkEffector& effector = ik->Effector(part);
        effector.position = position;
        effector.positionWeight = weight;
        return effector;
    }

    // Takes the feet where they are at the time of the call, so it belongs before any step that
    // moves them.
    void PinFeet() {
        Goal(Part::LeftFoot, feet[0]->Position());
        Goal(Part::RightFoot, feet[1]->Position());
    }

    // Uses the same offset as the rig's headCenter; the two must change together. At rest the
    // point is at 0.95 + 0.1 + 0.5 + 0.2 = 1.75 m.
    Vec3 HeadPoint() const { return head.ToWorld({0, 0.2f, 0}); }

    SceneObject& body = Scene::Create("Body");
    // Each bone is made from the one above it, so the order of these members matters.
    SceneObject& root = body.AddChild("Hips", {.at = {0, 0.95f, 0}});
    SceneObject& spine = root.AddChild("Spine", {.at = {0, 0.1f, 0}});
    SceneObject& head = spine.AddChild("Head", {.at = {0, 0.5f, 0}});
    std::vector<Ref<SceneObject>> hands;
    std::vector<Ref<SceneObject>> feet;
    Ref<FullBodyIk> ik;
};

TEST_F(FullBodyIks, ListTheEffectorsWithTheirBonesInTheSolversOrder) {
    const auto& effectors = ik->Effectors();
    EXPECT_EQ(effectors[0].bone, Ref<SceneObject>{spine});
    // Both arms share one name, as do both thighs, so entries 1 and 4 check the sort of bone and
    // not its side. Entries 6 and 8 compare the object itself.
    EXPECT_EQ(effectors[1].bone->Name(), "Arm");
    EXPECT_EQ(effectors[4].bone->Name(), "UpLeg");
    EXPECT_EQ(effectors[6].bone, hands[1]);
    EXPECT_EQ(effectors[8].bone, feet[1]);
}

TEST_F(FullBodyIks, LeaveABodyWithoutWeightsAsItIsPosed) {
    const Vec3 hand = hands[0]->Position();
    // A far goal with no weight: any pull from it would show in the hand or the root.
    Goal(Part::LeftHand, {3, 3, 3}, 0);
    world.Advance(0.5s);
    EXPECT_THAT(hands[0]->Position(), IsNear(hand));
    EXPECT_THAT(root.Position(), IsNear(Vec3{0, 0.95f, 0}));
}

TEST_F(FullBodyIks, BringHandsAndFeetToGoalsInReachWithKneesForwardAndElbowsBack) {
    PinFeet();
    // Must follow PinFeet, which would otherwise put the left foot's goal back on the floor.
    Goal(Part::LeftFoot, feet[0]->Position() + Vec3{0, 0.3f, 0.1f});
    // About 0.42 m from the left shoulder, and the next goal about 0.36 m from the right one. Both
    // are within the arm's 0.6 m, so the root has no reason to move.
    Goal(Part::LeftHand, spine.Position() + Vec3{-0.2f, 0.2f, 0.35f});
    Goal(Part::RightHand, spine.Position() + Vec3{0.35f, 0.1f, 0.2f});
    world.Step();

    EXPECT_THAT(root.Position(), IsNear(Vec3{0, 0.95f, 0})) << "nothing is stretched, so the body stays";
    for (const Part part : {Part::LeftFoot, Part::RightFoot, Part::LeftHand, Part::RightHand})
        EXPECT_THAT(ik->Effector(part).bone->Position(), IsNear(ik->Effector(part).position));
    // The parents of foot and hand are the knee and the elbow.
    EXPECT_GT(feet[0]->Parent()->Position().z, feet[0]->Position().z) << "the knee points forward";
    EXPECT_LT(hands[0]->Parent()->Position().z, hands[0]->Position().z) << "the elbow points back";
}

TEST_F(FullBodyIks, DragTheBodyAfterAGoalOutOfReachAsFarAsTheOtherGoalsLetIt) {
    PinFeet();
    // The goal is 1.3 m from the right shoulder and the arm is 0.6 m long, so the body would have
    // to give 0.7 m.
    const Vec3 far = spine.Position() + Vec3{1.6f, 0.4f, 0};
    Goal(Part::RightHand, far);
    world.Step();
    const float pinned = glm::distance(hands[1]->Position(), far);
    EXPECT_GT(root.Position().x, 0.05f) << "the hand pulls the body its way";
    EXPECT_GT(pinned, 0.03f) << "while the pinned feet hold it back";

    // Only the weights matter here: at 0 the feet no longer hold the body back, and the same hand
    // goal can be met.
    Goal(Part::LeftFoot, {}, 0);
    Goal(Part::RightFoot, {}, 0);
    world.Step();
    EXPECT_THAT(hands[1]->Position(), IsWithin(0.01f, far)) << "a goal on its own takes the body all the way";

    Goal(Part::Body, root.Position() + Vec3{0, 0, 1});
    world.Step();
    EXPECT_GT(root.Position().z, 0.3f) << "the body effector pulls the root too";
}

TEST_F(FullBodyIks, TurnTheSpineTowardsTheHeadGoalAndTheHeadToItsRotation) {
    SceneObject& goal = Scene::Create("HeadGoal");
    // The goal is about 0.67 m from the spine and the head point 0.7 m at rest, so turning the
    // spine brings the head close to it.
    goal.SetPosition(spine.Position() + Vec3{0.3f, 0.6f, 0}).SetEuler({0, 40, 0});
    IkHeadEffector& effector = goal.Add<IkHeadEffector>();
    effector.SetIk(ik);
    effector.positionWeight = 1;
    PinFeet();
    world.Step();
    EXPECT_THAT(HeadPoint(), IsWithin(0.02f, goal.Position()));

    effector.rotationWeight = 1;
    world.Step();
    // The rotation left between head and goal must have no angle. It is checked after a step of
    // its own, since the first step had just a position weight.
    EXPECT_NEAR(glm::angle(glm::inverse(head.Rotation()) * goal.Rotation()), 0, 1e-3f);

    // The head effector sits on the goal object and goes with it. With the feet pinned at their
    // rest places, the head returns to its rest height.
    goal.Destroy();
    world.Step();
    EXPECT_THAT(HeadPoint(), IsNear(Vec3{0, 1.75f, 0})) << "a head goal that is gone no longer counts";
}

TEST_F(FullBodyIks, FollowATargetWhileItLivesAndHoldTheLastGoalWithoutDrifting) {
    SceneObject& target = Scene::Create("Target");
    target.SetPosition(spine.Position() + Vec3{0.45f, 0, 0.2f});
    PinFeet();
    // No position is set for this goal; it has to come from the target, and the move between the
    // two steps shows that it is read again.
    ik->Effector(Part::RightHand).target = target;
    ik->Effector(Part::RightHand).positionWeight = 1;
    world.Step();
    target.Translate({0, 0.1f, 0});
    world.Step();
    const Vec3 held = target.Position();
    EXPECT_THAT(hands[1]->Position(), IsNear(held));

    target.Destroy();
    // A small shift per frame would add up over a second. The held point is about 0.39 m from the
    // shoulder, so the root must stay at rest too.
    world.Advance(1s);
    EXPECT_THAT(hands[1]->Position(), IsNear(held));
    EXPECT_THAT(root.Position(), IsNear(Vec3{0, 0.95f, 0}));
}

} // namespace
