/*
 * Plays the coffin delivery level without a finger: the tests hand chests and doorways straight to
 * the table's CheckDoor and then let time pass. The fixture boots the game with settings that name
 * this one minigame, waits for the table, and collects the chests, the doorways and a count of
 * announced wins. Chest and doorway of the same index belong together, so equal indices make a
 * right delivery and unequal ones a wrong delivery.
 */
#include "app/boot_scene.hpp"
#include "engine/camera/camera.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/scene/scene.hpp"
#include "minigames/BurnCoffinGame/burn_coffin_game_coffin_behaviour.hpp"
#include "minigames/BurnCoffinGame/burn_coffin_game_coffin_controller.hpp"
#include "minigames/BurnCoffinGame/burn_coffin_game_door.hpp"
#include "support/temporary_folder.hpp"
#include "support/world.hpp"

#include <nlohmann/json.hpp>

using namespace Engine;
using namespace Game::Minigames::BurnCoffinGame::Scripts;
using Controllers::BurnCoffinGameCoffinController;

namespace {

/// The shipped game on a road of this level alone, once the level is on the screen.
class CoffinDelivery : public testing::Test {
protected:
    CoffinDelivery() : world(Plan(folder)) {
        EXPECT_TRUE(world.AdvanceUntil(
            [] { return static_cast<bool>(Scene::Find<Behaviours::BurnCoffinGameCoffinBehaviour>()); }));
        world.Advance(1s);
        table = Scene::Find<Behaviours::BurnCoffinGameCoffinBehaviour>();
        table->GameSucceed.Add(world, [this] { ++successes; });
        for (const Ref<BurnCoffinGameCoffinController>& chest : Scene::FindAll<BurnCoffinGameCoffinController>())
            chests.push_back(chest->Object());
        // The door behaviour sits on a child of the doorway, while CheckDoor is given the doorway
        // itself, hence the parent.
        for (const Ref<Behaviours::BurnCoffinGameDoorBehaviour>& door :
             Scene::FindAll<Behaviours::BurnCoffinGameDoorBehaviour>())
            doorways.push_back(door->Object().Parent());
    }

    static LaunchPlan Plan(const TemporaryFolder& folder) {
        LaunchPlan plan = App::MakeLaunchPlan(App::Settings::Load(), folder.Path(), 1);
        const nlohmann::json settings{{"sequentialGameOrder", "BurnCoffinGame"}, {"isChooseSideEnabled", false}};
        // The step goes to the front, so that the settings are stored ahead of the steps the plan
        // already holds. It keeps its own copy of the settings, because it runs after this
        // function has returned.
        plan.beforeScene.insert(plan.beforeScene.begin(),
                                {Owner::Process(), [settings] { Preferences::SetText("settings", settings.dump()); }});
        return plan;
    }

    /// Chests and ovens are made in pairs, so searches find them in the same order.
    Ref<SceneObject> OwnDoorway(std::size_t chest) const { return doorways.at(chest); }

    // Declared before the world, because the constructor reads it while making the world. Members
    // are destroyed in reverse order, so the folder also outlasts the world that runs in it.
    TemporaryFolder folder;
    World world;
    Ref<Behaviours::BurnCoffinGameCoffinBehaviour> table;
    std::vector<Ref<SceneObject>> chests;
    std::vector<Ref<SceneObject>> doorways;
    int successes = 0;
};

TEST_F(CoffinDelivery, AChestCountsOnceAndTheWinIsAnnouncedOnce) {
    ASSERT_EQ(chests.size(), 3u);
    ASSERT_EQ(doorways.size(), 3u);
    table->CheckDoor(chests[0], OwnDoorway(0));
    // The repeat comes with no time in between, so it must be turned down while the first delivery
    // may still be under way.
    table->CheckDoor(chests[0], OwnDoorway(0));
    world.Advance(2s);
    EXPECT_EQ(table->MatchedCoffins(), 1) << "a delivered chest is not counted again";

    table->CheckDoor(chests[1], OwnDoorway(1));
    table->CheckDoor(chests[2], OwnDoorway(2));
    world.Advance(2s);
    EXPECT_EQ(successes, 1);
    // After the win, neither a delivered chest at its own door nor one at another's door may
    // change the count of 3 or announce a second win.
    table->CheckDoor(chests[2], OwnDoorway(2));
    table->CheckDoor(chests[1], OwnDoorway(0));
    world.Advance(2s);
    EXPECT_EQ(table->MatchedCoffins(), 3);
    EXPECT_EQ(successes, 1);
}

TEST_F(CoffinDelivery, AWrongDoorSendsTheChestBackAndCountsNothing) {
    const Vec3 start = chests[0]->Position();
    // Moved off its start by hand, as a drag would do, so that there is a way back to be seen.
    chests[0]->SetPosition({1, 1.3f, 8.5f});
    table->CheckDoor(chests[0], OwnDoorway(1));
    world.Advance(2s);
    EXPECT_EQ(table->MatchedCoffins(), 0);
    EXPECT_NEAR(glm::distance(chests[0]->Position(), start), 0, 0.05f);
}

TEST_F(CoffinDelivery, AHeldChestStaysOverTheFloor) {
    const Ref<BurnCoffinGameCoffinController> chest = chests[1]->Get<BurnCoffinGameCoffinController>();
    // Both pointers lie far off the screen, at opposite corners, so that the limits on both sides
    // of each axis are put to the test.
    for (const Vec2& pointer : {Vec2{-4000, 6000}, Vec2{5000, -3000}}) {
        chest->MoveCoffin(pointer, {});
        const Vec3 at = chests[1]->Position();
        EXPECT_GE(at.x, BurnCoffinGameCoffinController::MinX);
        EXPECT_LE(at.x, BurnCoffinGameCoffinController::MaxX);
        EXPECT_GE(at.z, BurnCoffinGameCoffinController::MinZ);
        EXPECT_LE(at.z, BurnCoffinGameCoffinController::MaxZ);
        EXPECT_FLOAT_EQ(at.y, BurnCoffinGameCoffinController::HeldHeight);
    }
}

} // namespace
