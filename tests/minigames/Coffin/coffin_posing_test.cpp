/*
 * Checks the coffin level, in which body parts are pulled by circles until all of them fit and the
 * lid shuts. The fixture stops in the frame in which the chest appears, so a test can still change
 * the pose before the circles are made from it. After WaitForCircles the tests work through the
 * circles or through the effectors behind them. Circles are searched for anew at each call,
 * because they go away when the lid shuts.
 */
#include "app/boot_scene.hpp"
#include "engine/camera/camera.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/scene/scene.hpp"
#include "game/flow/player_data.hpp"
#include "minigames/Coffin/coffin_behaviour.hpp"
#include "minigames/Coffin/coffin_level_behaviour.hpp"
#include "minigames/Coffin/coffin_player_behaviour.hpp"
#include "minigames/Coffin/indicator_behaviour.hpp"
#include "support/geometry.hpp"
#include "support/temporary_folder.hpp"
#include "support/world.hpp"

#include <nlohmann/json.hpp>

using namespace Engine;
using namespace Game::Minigames::Coffin::Scripts;
using Game::Scripts::Behaviours::CoffinLevelBehaviour;
using Game::Scripts::Models::PlayerData;

namespace {

/// The shipped game on a road of this level alone, in the frame in which the level has been made.
class CoffinPosing : public testing::Test {
protected:
    CoffinPosing() : world(Plan(folder)) {
        EXPECT_TRUE(world.AdvanceUntil([] { return static_cast<bool>(Scene::Find<CoffinBehaviour>()); }));
        chest = Scene::Find<CoffinBehaviour>();
        player = CoffinLevelBehaviour::Instance->GetPlayer();
        // Each result is kept in a list, so that a level which reports its end twice would be
        // noticed.
        Game::LevelBehaviour::Completed.Add(world, [this](bool isWon) { results.push_back(isWon); });
    }

    static LaunchPlan Plan(const TemporaryFolder& folder) {
        LaunchPlan plan = App::MakeLaunchPlan(App::Settings::Load(), folder.Path(), 1);
        const nlohmann::json settings{{"sequentialGameOrder", "Coffin"}, {"isChooseSideEnabled", false}};
        plan.beforeScene.insert(plan.beforeScene.begin(),
                                {Owner::Process(), [settings] { Preferences::SetText("settings", settings.dump()); }});
        return plan;
    }

    void WaitForCircles() {
        // The circles are ready some time after the chest is, and the further 1.5 s lets them and
        // the body settle before anything is measured.
        ASSERT_TRUE(world.AdvanceUntil([this] { return player->IndicatorsInitialized; }, 5s));
        world.Advance(1.5s);
    }

    std::vector<Ref<IndicatorBehaviour>> Circles() const { return Scene::FindAll<IndicatorBehaviour>(); }

    std::vector<Ref<IndicatorBehaviour>> RedCircles() const {
        std::vector<Ref<IndicatorBehaviour>> red = Circles();
        // A circle counts as red by the colour of its picture, so this sees what the player sees
        // and not an inner flag.
        std::erase_if(red, [](const auto& circle) { return circle->GetImage()->Color() != CoffinBehaviour::Touching; });
        return red;
    }

    Ref<SceneObject> Lid() const { return chest->Object().FindChild("Lid"); }

    /// Brings a goal into the middle of the chest, sideways.
    static Vec3 Inward(Vec3 goal, float chestX) { return {chestX + (goal.x - chestX) * 0.3f, goal.y, goal.z}; }

    // Comes before the world in the class because the world's launch plan is made from it, and so
    // it is also removed after the world.
    TemporaryFolder folder;
    World world;
    Ref<CoffinBehaviour> chest;
    Ref<CoffinPlayerBehaviour> player;
    std::vector<bool> results;
};

TEST_F(CoffinPosing, TheStoredIndexPicksThePoseAndTheOthersGo) {
    // Pairs of stored index and expected pose for three poses. The index wraps around: 3 gives
    // pose 0 and 4 gives pose 1.
    constexpr std::array<std::pair<int, int>, 5> Picks{{{1, 1}, {2, 2}, {3, 0}, {4, 1}, {0, 0}}};
    for (const auto& [stored, pose] : Picks)
        EXPECT_EQ(CoffinPlayerBehaviour::PoseIndex(stored, 3), pose) << "stored " << stored;

    ASSERT_EQ(PlayerData::Instance().CoffinIndex(), 1);
    EXPECT_EQ(player->HeadEffector->Object().Name(), "HeadGoal1");
    WaitForCircles();
    EXPECT_TRUE(player->TargetsInitialized);
    EXPECT_EQ(Circles().size(), 5u) << "the head, both hands and both feet";
    EXPECT_EQ(player->IndicatorBehaviours.size(), 5u);
    // The chosen pose goes as well once the circles are there, so a test that wants to move its
    // targets must do so before WaitForCircles.
    EXPECT_FALSE(Scene::FindNamed("Pose0") || Scene::FindNamed("Pose1") || Scene::FindNamed("HeadGoal0"));
    EXPECT_FALSE(RedCircles().empty()) << "every pose starts with some part over the rim";
}

TEST_F(CoffinPosing, TheLidWaitsForATouchAndShutsInTheFirstFrameThatNoPartTouches) {
    // Before the circles come, the pose is moved well inside the chest: nothing touches from the start.
    const float chestX = chest->Object().Position().x;
    // Each target keeps 0.3 of its sideways distance from the middle of the chest, so one that was
    // 1 away ends 0.3 away. Height and depth stay.
    for (const char* name : {"LeftHand", "RightHand", "LeftFoot", "RightFoot"}) {
        const Ref<SceneObject> target = Scene::FindNamed("Pose1")->FindChild(name);
        ASSERT_TRUE(target) << "the pose is still there in the frame that the level is made";
        target->SetPosition(Inward(target->Position(), chestX));
    }
    // The head's goal is reached through its effector, apart from the pose's four limb targets.
    SceneObject& head = player->HeadEffector->Object();
    head.SetPosition(Inward(head.Position(), chestX));
    WaitForCircles();
    world.Advance(2s);
    EXPECT_TRUE(RedCircles().empty());
    EXPECT_FALSE(Lid()->IsActive()) << "no part has touched the rim yet";

    IkEffector& hand = *Circles()[1]->BodyPartEffector.Get();
    const Vec3 inside = hand.position;
    // Moves one part out over the rim by its effector, without a drag. This is the touch the lid
    // has been waiting for.
    hand.position.x = chestX + 1.2f;
    world.Advance(0.3s);
    ASSERT_EQ(RedCircles().size(), 1u);
    EXPECT_FALSE(Lid()->IsActive());

    hand.position = inside;
    // Stops at the first frame with no red circle or with the lid showing. The lid must be there
    // in that very frame, so there is none in which all circles are green and the chest is still
    // open.
    ASSERT_TRUE(world.AdvanceUntil([this] { return RedCircles().empty() || Lid()->IsActive(); }, 1s));
    EXPECT_TRUE(Lid()->IsActive()) << "the frame in which the last red circle would turn green";
    EXPECT_FALSE(chest->IsArmed());
    // The circles are gone one frame after the lid has shut.
    world.Step();
    EXPECT_TRUE(Circles().empty());

    ASSERT_TRUE(world.AdvanceUntil([this] { return !results.empty(); }, 20s));
    EXPECT_THAT(results, testing::ElementsAre(true));
    EXPECT_EQ(PlayerData::Instance().CoffinIndex(), 2) << "the next coffin level takes the next pose";
    EXPECT_FALSE(player) << "the body went with the lid";
}

TEST_F(CoffinPosing, ACircleKeepsToItsRadiusAroundWhereItWasFirstGrabbed) {
    WaitForCircles();
    const Ref<IndicatorBehaviour> circle = Circles()[1];
    const float radius = circle->Radius();
    // The radius comes to 260 pixels.
    EXPECT_FLOAT_EQ(radius, 52 * 5);
    const Vec2 grabbed = circle->Object().Position();
    const Vec3 goal = circle->BodyPartEffector.Get()->position;

    // The drag begins with this move of 12 pixels, and the point it reaches is the middle of the
    // radius, not the point that was pressed.
    const Vec2 start = grabbed + Vec2{12, 0};
    world.Press(grabbed);
    world.Step();
    world.MoveTo(start);
    world.Step();
    ASSERT_TRUE(circle->IsDragging());
    world.MoveTo({start.x, 150});
    world.Step();
    EXPECT_THAT(Vec2{circle->Object().Position()}, IsWithin(0.5f, start + Vec2{0, -radius}))
        << "pulled far, it stays on the radius in the pointer's direction";
    // The body part has to follow its circle, so its goal in the world must have moved too.
    EXPECT_GT(glm::distance(circle->BodyPartEffector.Get()->position, goal), 0.2f);
    world.Release();
    world.Step();

    // The second press is at the foot of the radius, 260 pixels below the first middle. A pull to
    // the left at the first middle's height must end 260 pixels left of that middle. Measured from
    // the new grab, it would end elsewhere.
    const Vec2 second = circle->Object().Position();
    world.Press(second);
    world.Step();
    world.MoveTo(second + Vec2{0, 12});
    world.Step();
    world.MoveTo({20, start.y});
    world.Step();
    EXPECT_THAT(Vec2{circle->Object().Position()}, IsWithin(0.5f, start - Vec2{radius, 0}))
        << "a second drag keeps the first grab as the middle of its radius";
    world.Release();
}

} // namespace
