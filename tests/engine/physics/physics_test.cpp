/*
 * Steps a small world and checks what rays, triggers, free bodies, hinges and character movers do
 * in it. The fixture lays a floor under each test, and the tests place their own objects by
 * position. A Sensor sits beside a collider and writes down the callbacks in the order they
 * arrive, so a test can compare whole histories after advancing time. Ray, overlap and mover calls
 * answer at once, without a step.
 */
#include "engine/physics/character_mover.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/tween/tween.hpp"
#include "support/geometry.hpp"
#include "support/world.hpp"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Sensor : public Behaviour {
public:
    std::vector<std::string> heard;
    int stays = 0;
    bool destroysWhatEnters = false;

private:
    // The name is recorded before Destroy, so the entry stands whatever becomes of the other
    // object.
    void OnTriggerEnter(Collider& other) override {
        heard.push_back("enter " + other.Object().Name());
        if (destroysWhatEnters)
            other.Object().Destroy();
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.Object().Name()); }
    void OnCollisionEnter(Collider& other) override { heard.push_back("bump " + other.Object().Name()); }
};

class PhysicsTest : public WorldTest {
protected:
    // One unit thick and centred at -0.5, the box has its top face at y = 0, from which the tests
    // reckon their heights.
    PhysicsTest() { floor.Add<BoxCollider>(Vec3{200, 1, 200}, Vec3{0, -0.5f, 0}); }

    static SceneObject& At(const char* name, Vec3 position) { return Scene::Create(name).SetPosition(position); }

    SceneObject& floor = Scene::Create("floor");
};

TEST_F(PhysicsTest, RaysHitTheNearestShapeOnTheirLayersWhereItStandsNow) {
    SceneObject& box = At("box", {0, 1, 10}).SetEuler({0, 45, 0}).SetLocalScale(2);
    box.Add<BoxCollider>(Vec3{1});
    SceneObject& capsule = At("capsule", {0, 1, 5}).SetLayer(3);
    capsule.Add<CapsuleCollider>(0.5f, 2.0f).SetTrigger(true);
    const Ray ray{{0, 1, 0}, Axis::Forward};

    EXPECT_NEAR(Physics::Raycast(ray).distance, 4.5f, 1e-2f);
    // The mask leaves out the capsule on layer 3. The box has half-side 1 after scaling and shows
    // an edge to the ray, sqrt(2) in front of its centre.
    EXPECT_NEAR(Physics::Raycast(ray, 100, MaskOf(0)).distance, 10 - std::sqrt(2.0f), 1e-3f);
    EXPECT_FALSE(Physics::Raycast(ray, 4));
    // The upper cap is centred at y = 1.5 with radius 0.5; this ray passes 0.64 from that centre,
    // and its length of 6 ends before the box.
    EXPECT_FALSE(Physics::Raycast({{0.45f, 1.95f, 0}, Axis::Forward}, 6)) << "passes the capsule's round shoulder";
    EXPECT_EQ(Physics::OverlapSphere({0, 1, 3}, 1.6f, MaskOf(3)).size(), 1);

    capsule.Translate({5, 0, 0});
    // No step runs after the move, so the query itself has to take up the new position.
    EXPECT_EQ(Physics::Raycast(ray).collider, box.Get<Collider>());
}

TEST_F(PhysicsTest, TriggersReportTrueOverlapsOfWhatMovesToBothSides) {
    SceneObject& gate = At("gate", {0, 0.5f, 0}).SetEuler({0, 45, 0});
    gate.Add<BoxCollider>(Vec3{6, 2, 0.2f}).SetTrigger(true);
    const Sensor& gateSensor = gate.Add<Sensor>();
    // The gate runs along the other diagonal, so the ball is about 2.1 from its plane yet within
    // its axis-aligned bounds, which reach about 2.2.
    SceneObject& ball = At("ball", {1.5f, 1, 1.5f});
    ball.Add<SphereCollider>(0.3f);
    const Sensor& ballSensor = ball.Add<Sensor>();

    Tween::Move(ball, {1, 1, 1}, 0.5f);
    world.Advance(1s);
    EXPECT_THAT(gateSensor.heard, IsEmpty()) << "neither the floor nor a ball that is only inside the bounding box";

    Tween::Move(ball, {-2, 1, -2}, 1);
    world.Advance(2s);
    EXPECT_THAT(gateSensor.heard, ElementsAre("enter ball", "exit ball"));
    EXPECT_THAT(ballSensor.heard, ElementsAre("enter gate", "exit gate"));
    EXPECT_GT(gateSensor.stays, 1);
}

TEST_F(PhysicsTest, WhatOneContactDestroysTakesPartInNoOther) {
    std::vector<Ref<Sensor>> sensors;
    for (const char* name : {"first", "second"}) {
        // Both traps fill the same space, so the falling ball reaches them in the same step and
        // the first to hear of it destroys it.
        SceneObject& trap = At(name, {0, 5, 0});
        trap.Add<SphereCollider>(1.0f).SetTrigger(true);
        sensors.emplace_back(trap.Add<Sensor>())->destroysWhatEnters = true;
    }
    SceneObject& ball = At("ball", {0, 7, 0});
    ball.Add<RigidBody>();
    ball.Add<SphereCollider>(0.2f);
    world.Advance(2s);

    EXPECT_THAT(sensors[0]->heard, ElementsAre("enter ball"));
    EXPECT_THAT(sensors[1]->heard, IsEmpty());
}

TEST_F(PhysicsTest, ABodyHangsWhileKinematicThenFliesLandsAndCanBePutBack) {
    SceneObject& tile = At("tile", {0, 1, 0});
    RigidBody& body = tile.Add<RigidBody>(BodySettings{.isKinematic = true, .mass = 0.1f, .isContinuous = true});
    tile.Add<BoxCollider>(Vec3{0.1f, 0.02f, 0.1f});
    const Sensor& sensor = tile.Add<Sensor>();
    // A kinematic body drops the impulse; had it been kept, it would show in the velocity checked
    // after the release.
    body.AddImpulse({9, 9, 9});
    world.Advance(1s);
    EXPECT_THAT(tile.Position(), IsNear(Vec3{0, 1, 0}));

    body.SetKinematic(false);
    body.AddForce({0, 0, 20});
    // The force counts before any step: 20 / 0.1 gives an acceleration of 200, which over 0.02 s
    // makes 4.
    EXPECT_THAT(body.Velocity(), IsNear(Vec3{0, 0, 4}));
    world.Advance(3s);
    EXPECT_THAT(sensor.heard, testing::Contains("bump floor"));
    EXPECT_NEAR(tile.Position().y, 0.01f, 0.01f);
    EXPECT_GT(tile.Position().z, 1.5f);

    // Placing the object moves its body too, and the tile then drops straight down from there.
    tile.SetPosition({7, 1, 0});
    world.Advance(2s);
    EXPECT_THAT(tile.Position(), IsWithin(0.1f, Vec3{7, 0, 0}));
}

TEST_F(PhysicsTest, AFastBodyTakenOutOfPlayAsItLandsLeavesNoContactBehind) {
    SceneObject& tile = At("tile", {0, 0.3f, 0});
    RigidBody& body = tile.Add<RigidBody>(BodySettings{.mass = 0.05f, .isContinuous = true});
    tile.Add<BoxCollider>(Vec3{0.2f, 0.025f, 0.2f});
    Sensor& sensor = tile.Add<Sensor>();
    // With a mass of 0.05 this is 8 units a second downwards, several times the tile's thickness
    // in 0.02 s.
    body.AddImpulse({0, -0.4f, 0.1f});
    ASSERT_TRUE(world.AdvanceUntil([&] { return !sensor.heard.empty(); }, 2s));

    // It was the only free body, so nothing steps after it.
    body.SetKinematic(true);
    world.Advance(0.5s);
    body.SetKinematic(false);
    world.Advance(0.5s);
    // The second bump can be reported only if the first contact was forgotten while the body was
    // kinematic.
    EXPECT_THAT(sensor.heard, ElementsAre("bump floor", "bump floor"));
}

TEST_F(PhysicsTest, AHingeKeepsToItsLimitsAndOutlivesItsParentBody) {
    SceneObject& upper = At("upper", {0, 5, 0});
    RigidBody& upperBody = upper.Add<RigidBody>(BodySettings{.isKinematic = true, .family = upper});
    upper.Add<SphereCollider>(0.2f);
    SceneObject& lower = upper.AddChild("lower", {.at = {0, 0, 0.5f}});
    lower.Add<RigidBody>(BodySettings{.family = upper});
    lower.Add<SphereCollider>(0.2f, Vec3{0, 0, 1});
    // The lower sphere hangs out along z, so its weight turns the hinge towards the upper limit of
    // 40 degrees.
    lower.Add<Joint>(JointLimits{.axis = Axis::Right, .isHinge = true, .least = -10, .most = 40});
    world.Advance(3s);
    EXPECT_NEAR(lower.LocalEuler().x, 40, 3);

    upperBody.SetKinematic(false);
    world.Advance(3s);
    EXPECT_LT(lower.Position().y, 1);
    // The joint loses the body it hangs from while the lower one lives on; the steps that follow
    // must cope with that.
    upperBody.Remove();
    world.Advance(1s);
    upper.Destroy();
    world.Step();
}

TEST_F(PhysicsTest, AMoverStandsOnTheFloorSlidesAlongWallsAndDoesNotTunnel) {
    At("wall", {0, 1, 5}).Add<BoxCollider>(Vec3{100, 2, 0.1f});
    At("other", {-3, 0, 0}).Add<CharacterMover>(0.4f, 1.8f);
    CharacterMover& mover = At("runner", {0, 3, 0}).Add<CharacterMover>(0.4f, 1.8f);

    // A move of 50 ends far below the thin floor, so the path has to be swept, not just its end
    // tested.
    mover.Move({0, -50, 0});
    EXPECT_THAT(mover.Object().Position(), IsNear(Vec3{0, 0, 0}));
    mover.Move({-5, 0, 0});
    // Two radii of 0.4 keep the movers 0.8 apart: -3 + 0.8 = -2.2.
    EXPECT_THAT(mover.Object().Position(), IsNear(Vec3{-2.2f, 0, 0}));
    mover.Move({20, 0, 20});
    // The wall's face is at 4.95, less the radius 4.55, while the sideways 20 is kept whole.
    EXPECT_THAT(mover.Object().Position(), IsNear(Vec3{17.8f, 0, 4.55f}));
}

} // namespace
