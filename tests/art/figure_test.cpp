/*
 * Lets a figure fall as a ragdoll with one limb scaled to zero, then hands it back to its animator
 * and checks that it stands with both feet level.
 */
#include "art/figure.hpp"
#include "engine/physics/physics.hpp"
#include "support/world.hpp"

using namespace Art;

namespace {

using Figures = WorldTest;

TEST_F(Figures, FallInAHeapWithALimbMissingAndGetUpAgain) {
    SceneObject& floor = Scene::Create("floor");
    // One unit thick and centred half a unit down, so the floor's top lies at height 0.
    floor.Add<BoxCollider>(Vec3{50, 1, 50}, Vec3{0, -0.5f, 0});
    const Figure figure = AddFigure(floor);
    AddRagdoll(figure);
    const auto setLimp = [&](bool isLimp) {
        // Animator and physics take turns at the bones: the bodies are kinematic exactly while the
        // animator is enabled.
        figure.animator->SetEnabled(!isLimp);
        for (const Ref<RigidBody>& body : figure.model->GetAllInChildren<RigidBody>()) {
            body->SetKinematic(!isLimp);
            body->AddVelocity({0, 0, 1});
        }
    };
    world.Step();
    figure[Bone::LeftUpLeg].SetLocalScale(0);
    setLimp(true);
    world.Advance(4s);
    EXPECT_THAT(figure[Bone::Head].Position().y, testing::AllOf(testing::Gt(0), testing::Lt(0.6f)));
    EXPECT_LT(glm::length(figure[Bone::Hips].Position()), 3);

    figure[Bone::LeftUpLeg].SetLocalScale(1);
    setLimp(false);
    world.Advance(1s);
    EXPECT_GT(figure[Bone::Head].Position().y, 1.1f);
    EXPECT_NEAR(figure[Bone::LeftFoot].Position().y, figure[Bone::RightFoot].Position().y, 1e-3f);
}

} // namespace
