/*
 * Checks how the director picks among virtual cameras and moves the real one. Shots are placed in
 * the scene, the world steps, and the tests compare the eye's position or where a target lands on
 * the screen.
 */
#include "engine/camera/virtual_camera.hpp"
#include "engine/platform/screen.hpp"
#include "support/geometry.hpp"
#include "support/world.hpp"

using namespace Engine;

namespace {

class VirtualCameras : public WorldTest {
protected:
    static VirtualCamera& At(Vec3 position, const Shot& shot = {}) {
        return Scene::Create("shot").SetPosition(position).Add<VirtualCamera>(shot);
    }

    SceneObject& eye = Scene::Create("camera");
    Camera& camera = eye.Add<Camera>();
    CameraDirector& director = eye.Add<CameraDirector>();
};

TEST_F(VirtualCameras, BlendToTheHighestPriorityButCutAwayFromOneThatIsGone) {
    VirtualCamera& low = At({10, 0, 0});
    VirtualCamera& high = At({}, {.priority = 11});
    world.Step();
    // The first shot is taken at once, without a blend.
    EXPECT_THAT(eye.Position(), IsNear(Vec3{}));

    low.priority = 12;
    // Half the blend from x = 0 to x = 10 is 5.
    world.Advance(World::Duration{director.blendSeconds / 2});
    EXPECT_THAT(eye.Position(), IsWithin(0.1f, Vec3{5, 0, 0}));

    low.Object().Destroy();
    // One step is enough to be back at 0, so there is no blend away from a destroyed shot.
    world.Step();
    EXPECT_EQ(director.Live().Get(), &high);
    EXPECT_THAT(eye.Position(), IsNear(Vec3{}));
}

TEST_F(VirtualCameras, HoldTheirTargetAtTheChosenSpotOfTheScreen) {
    SceneObject& target = Scene::Create("target").SetPosition({3, 0, 8});
    At({}, {.follow = target, .followOffset = {0, 4, -6}, .lookAt = target, .screenPosition = {0.5f, 0.25f}});
    world.Step();
    // Target plus offset: (3, 0, 8) + (0, 4, -6).
    EXPECT_THAT(eye.Position(), IsNear(Vec3{3, 4, 2}));
    // Within one pixel of the chosen fraction of the screen.
    EXPECT_THAT(Vec2{camera.WorldToScreen(target.Position())}, IsWithin(1.0f, Screen::Size * Vec2{0.5f, 0.25f}));
}

} // namespace
