/*
 * Posts the C key to a CameraController that was built first without follow cameras and then with
 * two of them. The empty round must log a warning, and the other must hand over from the first
 * follow camera to the second. Both rounds share one world, so each builds its own rig and takes
 * it down again at its end.
 */
#include "engine/platform/input.hpp"
#include "engine/scene/scene.hpp"
#include "game/main_game/camera_controller.hpp"
#include "support/world.hpp"

using namespace Engine;
using Game::Scripts::Controllers::CameraController;
using Game::Scripts::Controllers::MainCameraValues;

namespace {

using MainCamera = WorldTest;

TEST_F(MainCamera, TheKeyCSwitchesToTheNextFollowCameraOrWarnsThatThereIsNone) {
    for (const int followCount : {0, 2}) {
        std::vector<Ref<VirtualCamera>> follows;
        Scene::Instantiate([&](SceneObject& root) {
            MainCameraValues values{._victoryCam = root.AddChild("Victory").Add<VirtualCamera>(),
                                    ._watcherCam = root.AddChild("Watcher").Add<VirtualCamera>()};
            for (int index = 0; index < followCount; ++index)
                values._followCams.push_back(root.AddChild("Follow").Add<VirtualCamera>());
            // Copied before the values are moved into the controller, since the list may be left
            // empty by the move.
            follows = values._followCams;
            root.Add<CameraController>(std::move(values));
        });
        world.Step();
        Input::Post(Key::C);
        world.Step();
        if (followCount == 0) {
            EXPECT_THAT(world.Logged(Log::Channel::Warning),
                        testing::Contains("CameraController has no follow camera to switch to."));
        } else {
            EXPECT_FALSE(follows[0]->IsEnabled());
            EXPECT_TRUE(follows[1]->IsEnabled());
        }
        // The controller is looked up by its type, so the one of this round has to be gone before
        // the next round builds another.
        Scene::Find<CameraController>()->Object().Destroy();
        world.Step();
    }
}

} // namespace
