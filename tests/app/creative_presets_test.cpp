/*
 * Runs the booted game and checks how creative presets change the scene. The fixture launches a
 * world and waits for the controller; the tests then drive it directly and read the results from
 * named scene objects, the environment or the controller's index.
 */
#include "app/boot_scene.hpp"
#include "engine/render/environment.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/scene.hpp"
#include "game/flow/in_game_controller.hpp"
#include "game/flow/player_data.hpp"
#include "game/main_game/creative_controller.hpp"
#include "support/temporary_folder.hpp"
#include "support/world.hpp"

using namespace Engine;
using Game::Scripts::Controllers::CreativeController;

namespace {

class CreativePresets : public testing::Test {
protected:
    CreativePresets() : world(App::MakeLaunchPlan(App::Settings::Load(), folder.Path(), 1)) {
        // The controller is not there until the boot has got far enough, and Find would give an
        // empty reference before that.
        EXPECT_TRUE(world.AdvanceUntil([] { return static_cast<bool>(Scene::Find<CreativeController>()); }));
        creative = Scene::Find<CreativeController>();
    }

    static Rgba ColorOf(const char* name) { return Scene::FindNamed(name)->Get<MeshRenderer>()->Color(); }

    // Must stay above the world, whose construction uses the folder's path; members are also
    // destroyed in reverse, so the folder outlives the world.
    TemporaryFolder folder;
    World world;
    Ref<CreativeController> creative;
};

TEST_F(CreativePresets, TheStoredLevelPicksTheLookOfTheMainGame) {
    // Read before any preset is activated, as the yardstick for both levels below.
    const Rgba dayWall = Scene::FindNamed("Buildings")->GetInChildren<MeshRenderer>()->Color();
    Game::PlayerData::Instance().SetPlayerLevel(2);
    creative->ActivateNextPreset();
    EXPECT_FALSE(Environment::Current().hasFog);
    EXPECT_NE(Scene::FindNamed("Buildings")->GetInChildren<MeshRenderer>()->Color(), dayWall);

    // Level 2 gave another wall colour and no fog; level 3 must bring fog and the starting wall
    // colour back.
    Game::PlayerData::Instance().SetPlayerLevel(3);
    creative->ActivateNextPreset();
    EXPECT_TRUE(Environment::Current().hasFog);
    EXPECT_EQ(Scene::FindNamed("Buildings")->GetInChildren<MeshRenderer>()->Color(), dayWall);
}

TEST_F(CreativePresets, TrackMaterialsGoToStripesAndSidesInTheirOrder) {
    Game::Scripts::Controllers::CreativePreset preset;
    // Four different colours, so that two swapped materials cannot pass unnoticed.
    preset._platformStripes1.color = Rgba::Hex(0x010101);
    preset._platformSides1.color = Rgba::Hex(0x020202);
    preset._platformSides2.color = Rgba::Hex(0x030303);
    preset._platformStripes2.color = Rgba::Hex(0x040404);
    creative->SetPlatformMaterials(preset);
    EXPECT_EQ(ColorOf("Stripes1"), Rgba::Hex(0x010101));
    EXPECT_EQ(ColorOf("Sides1"), Rgba::Hex(0x020202));
    EXPECT_EQ(ColorOf("Sides2"), Rgba::Hex(0x030303));
    EXPECT_EQ(ColorOf("Stripes2"), Rgba::Hex(0x040404));
}

TEST_F(CreativePresets, TheIndexWrapsAtTheCount) {
    creative->UpdateIndex(0, 2);
    EXPECT_EQ(creative->PresetIndex(), 1);
    // One step from 1 would reach 2, which is the count, so the index returns to 0.
    creative->UpdateIndex(1, 2);
    EXPECT_EQ(creative->PresetIndex(), 0);
}

} // namespace
