/*
 * Runs the night bus level and checks its passengers, its colours and the movement of the spray
 * can. The fixture boots the game with this minigame alone and waits until the player's rig
 * accepts input, then keeps the rig and the passengers for the tests. The sleep tests call the
 * passengers directly, whereas the can tests go the whole way through pointer presses and moves,
 * one frame at a time. Positions of the can are read in the local space in which its limits are
 * given.
 */
#include "app/boot_scene.hpp"
#include "art/faces.hpp"
#include "art/palette.hpp"
#include "art/skeleton.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/scene.hpp"
#include "minigames/CarSleeping/car_sleeping_enemy_behaviour.hpp"
#include "minigames/CarSleeping/car_sleeping_player_behaviour.hpp"
#include "support/temporary_folder.hpp"
#include "support/world.hpp"

#include <nlohmann/json.hpp>

using namespace Engine;
using namespace Game::Minigames::CarSleeping::Scripts;

namespace {

/// The shipped game on a road of this level alone, once the camera has turned to the first passenger.
class NightBus : public testing::Test {
protected:
    NightBus() : world(Plan(folder)) {
        // Input is enabled once the opening camera turn is over. The passengers are collected
        // after that, so the tests find the level ready to play.
        EXPECT_TRUE(world.AdvanceUntil([] {
            const Ref<CarSleepingPlayerBehaviour> rig = Scene::Find<CarSleepingPlayerBehaviour>();
            return rig && rig->IsInputEnabled();
        }));
        rig = Scene::Find<CarSleepingPlayerBehaviour>();
        passengers = Scene::FindAll<CarSleepingEnemyBehaviour>();
    }

    static LaunchPlan Plan(const TemporaryFolder& folder) {
        LaunchPlan plan = App::MakeLaunchPlan(App::Settings::Load(), folder.Path(), 1);
        const nlohmann::json settings{{"sequentialGameOrder", "CarSleeping"}, {"isChooseSideEnabled", false}};
        // Stored ahead of the plan's other steps. The step runs after this function has returned,
        // so it holds the settings by value.
        plan.beforeScene.insert(plan.beforeScene.begin(),
                                {Owner::Process(), [settings] { Preferences::SetText("settings", settings.dump()); }});
        return plan;
    }

    // Must stay above the world: the world is built from a plan that uses this folder, and is
    // destroyed before it.
    TemporaryFolder folder;
    World world;
    Ref<CarSleepingPlayerBehaviour> rig;
    std::vector<Ref<CarSleepingEnemyBehaviour>> passengers;
};

TEST_F(NightBus, OnlyThePassengerInViewCanFallAsleep) {
    const auto sleepable = std::ranges::count_if(passengers, [](const auto& passenger) { return passenger->CanSleep; });
    EXPECT_EQ(sleepable, 1);
}

TEST_F(NightBus, APassengerSleepsOnceTheSprayHasRestedOnThemLongEnoughInAll) {
    const Ref<CarSleepingEnemyBehaviour> passenger = passengers.front();
    // Spray time adds up over separate calls. The first 0.75 leaves the passenger awake, and the
    // second brings the sum to 1.5 and sleep. The 5 that follows must leave the sum at 1.5.
    passenger->IncreaseSleepTime(0.75f);
    EXPECT_FALSE(passenger->IsSleeping);
    passenger->IncreaseSleepTime(0.75f);
    EXPECT_TRUE(passenger->IsSleeping);
    EXPECT_EQ(passenger->Object().GetInChildren<SkinnedRenderer>()->material.texture,
              Art::TextureOf(Art::Face::Asleep));
    passenger->IncreaseSleepTime(5);
    EXPECT_FLOAT_EQ(passenger->CurrentSleepTime(), 1.5f) << "a sleeper gathers no more spray";
}

TEST_F(NightBus, SleepersSlumpBackIntoTheirSeatsInsteadOfFoldingIntoTheirLaps) {
    // Sleep is called on each passenger without any spray, so that the pose is checked in every
    // seat and not just in the one in view.
    for (const Ref<CarSleepingEnemyBehaviour>& passenger : passengers)
        passenger->Sleep();
    world.Advance(2s);
    for (const Ref<CarSleepingEnemyBehaviour>& passenger : passengers) {
        ASSERT_TRUE(passenger);
        const SceneObject& seat = passenger->Object();
        // Both points are taken into the seat's own space, so that up and forward mean the same
        // for each passenger, whichever way the seat is turned. The head is measured at its
        // centre, a point given in the space of the head bone.
        const Vec3 head = seat.ToLocal(seat.FindChild("mixamorig:Head")->ToWorld(Art::HeadCenter));
        const Vec3 hips = seat.ToLocal(seat.FindChild("mixamorig:Hips")->Position());
        EXPECT_GT(head.y - hips.y, 0.6f) << "the sleeper at " << seat.Position().x << " stays sitting";
        EXPECT_LT(head.z - hips.z, 0.1f) << "the sleeper at " << seat.Position().x << " leans back, not forward";
    }
}

TEST_F(NightBus, OnlyThePlayerWearsSunflowerAndItsSleeveHoldsTheCan) {
    // Measures the distance between the colours, so that near shades count as sunflower too. The
    // sleeve below is held to the exact colour.
    const auto isSunflower = [](Rgba color) {
        const Rgba gap = color - Art::Palette::Sunflower;
        return std::hypot(gap.r, gap.g, gap.b) < 0.2f;
    };
    for (const Ref<CarSleepingEnemyBehaviour>& passenger : passengers)
        EXPECT_FALSE(isSunflower(passenger->Object().GetInChildren<SkinnedRenderer>()->material.color));
    // The sleeve's colour is looked for in the vertices of the mesh, and not in the material as
    // for the passengers.
    const auto paints = [](const MeshRenderer& renderer) {
        const auto& vertices = renderer.mesh->Geometry().vertices;
        return std::ranges::any_of(vertices,
                                   [](const auto& vertex) { return vertex.color == Art::Palette::Sunflower; });
    };
    EXPECT_TRUE(std::ranges::any_of(rig->SprayModel()->GetAllInChildren<MeshRenderer>(),
                                    [&](const Ref<MeshRenderer>& renderer) { return paints(*renderer); }));
}

TEST_F(NightBus, TheCanNeverLeavesItsRectangle) {
    // Long enough at the can's speed to cross the whole rectangle, so that each push ends against its edge.
    constexpr int PushFrames = 90;
    const Vec2 lower = rig->MinPos();
    const Vec2 upper = rig->MaxPos();
    // One leg of the drag: the pixels the finger moves in each frame, the axis that is pushed (0
    // for x, 1 for y), and the limit the can has to end on.
    struct Push {
        Vec2 finger;
        int axis;
        float edge;
    };
    const Push pushes[] = {{{5, 0}, 0, upper.x},
                           {{-5, 0}, 0, lower.x}, // right, then left
                           {{0, 5}, 1, upper.y},
                           {{0, -5}, 1, lower.y}}; // up, then down
    // Each leg covers 5 * 90 = 450 pixels, so the finger goes from 540 to 990 and back, then from
    // 1100 up to 1550 and back.
    Vec2 finger{540, 1100};
    world.Press(finger);
    for (const Push& push : pushes) {
        for (int frame = 0; frame < PushFrames; ++frame) {
            finger += push.finger;
            world.MoveTo(finger);
            world.Step();
            const Vec3 can = rig->SprayModel()->LocalPosition();
            // Checked after each frame, so that an overshoot which is put right a frame later
            // fails as well.
            ASSERT_TRUE(can.x >= lower.x && can.x <= upper.x && can.y >= lower.y && can.y <= upper.y)
                << "the can at " << can.x << ", " << can.y << " after pushing " << push.finger.x << ", "
                << push.finger.y << " for " << frame << " frames";
        }
        const Vec3 can = rig->SprayModel()->LocalPosition();
        EXPECT_FLOAT_EQ(can[push.axis], push.edge)
            << "the can never reached the edge pushed into by " << push.finger.x << ", " << push.finger.y;
    }
    world.Release();
}

TEST_F(NightBus, ANewDragMovesTheCanOnlyTheWayItsFingerGoes) {
    // A slow phone's frame is a long step of the can, and the first move of a drag comes before its beginning.
    world.SetFrameRate(15);
    world.Press({540, 1100});
    // This first drag goes 300 pixels to the left. Nothing of that direction may be left over when
    // the next drag starts.
    for (const float x : {440.0f, 340.0f, 240.0f}) {
        world.MoveTo({x, 1100});
        world.Step();
    }
    world.Release();
    world.StepFrames(3);
    const Vec3 before = rig->SprayModel()->LocalPosition();

    // Pressed at 540, 300 pixels away from where the last drag ended. Were the old finger position
    // still in use, the can would jump sideways.
    world.Press({540, 1100});
    world.Step();
    // Just 30 pixels up and none across, so x has to stay exactly as it was while y grows.
    world.MoveTo({540, 1130});
    world.StepFrames(3);
    const Vec3 after = rig->SprayModel()->LocalPosition();
    EXPECT_FLOAT_EQ(after.x, before.x) << "the finger went straight up, from where it pressed";
    EXPECT_GT(after.y, before.y);
    world.Release();
}

} // namespace
