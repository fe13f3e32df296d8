/*
 * Runs the shipped ShootVictims level and checks its rules: the lights, who is counted, when the
 * level is won and whom a red light takes. The first fixture waits for the level and gathers its
 * runners and projectiles, so that tests can send projectiles or move runners directly and then
 * let the world run on. GuardAim adds a finger held down from its constructor on, and compares the
 * angles of the hand and the sight after each frame. An action shows its effect only once the
 * world has been stepped or advanced.
 */
#include "engine/camera/camera.hpp"
#include "engine/math/math.hpp"
#include "engine/platform/screen.hpp"
#include "engine/scene/scene.hpp"
#include "game/input/input_controller.hpp"
#include "game/main_game/projectile.hpp"
#include "minigames/ShootVictims/shoot_victims_enemy_controller.hpp"
#include "minigames/ShootVictims/shoot_victims_finish_line_behaviour.hpp"
#include "minigames/ShootVictims/shoot_victims_layout.hpp"
#include "minigames/ShootVictims/shoot_victims_level_end_controller.hpp"
#include "minigames/ShootVictims/shoot_victims_projectile_controller.hpp"
#include "minigames/ShootVictims/shoot_victims_watcher_controller.hpp"
#include "support/finger_path.hpp"
#include "support/one_level_road.hpp"
#include "support/temporary_folder.hpp"
#include "support/world.hpp"

using namespace Engine;
using namespace Game::Scripts::Behaviours;
using namespace Game::Scripts::Controllers;
using namespace Game::Minigames::ShootVictims;
using namespace Game::Minigames::ShootVictims::Controller;

namespace {

/// The shipped game, once the guard's level is on screen.
class ShootVictimsRules : public testing::Test {
protected:
    ShootVictimsRules() : world(OneLevelRoad(folder.Path(), "ShootVictims")) {
        EXPECT_TRUE(
            world.AdvanceUntil([] { return static_cast<bool>(Scene::Find<ShootVictimsLevelEndController>()); }));
        world.Advance(1s);
        levelEnd = Scene::Find<ShootVictimsLevelEndController>();
        finishLine = Scene::Find<ShootVictimsFinishLineBehaviour>();
        runners = Scene::FindAll<ShootVictimsEnemyController>();
        // Projectiles that are switched off at this moment are wanted too.
        projectiles = Scene::FindAll<Projectile>(Inactive::Include);
    }

    /// Sends a cork at each, one after another, and lets them land.
    void Shoot(const std::vector<Ref<ShootVictimsEnemyController>>& targets) {
        for (const Ref<ShootVictimsEnemyController>& target : targets) {
            // The projectiles are used in turn and start over after the last; with five of them
            // the sixth shot takes the first again. The 200 ms outlast the flight of 0.1 s, so one
            // has landed before the next leaves, and `_next` carries on between calls.
            projectiles[_next++ % projectiles.size()]->MoveTargetObject(target, 0.1f, false);
            world.Advance(200ms);
        }
    }

    void CarryOverTheLine(ShootVictimsEnemyController& runner) {
        // The runner is put on the line whatever the light shows, and the time that follows lets
        // the finish line notice it.
        runner.Object().SetPosition(finishLine->Object().Position());
        world.Advance(100ms);
    }

    // Members are built in the order of declaration and destroyed in reverse. The world is
    // launched from this folder, so the folder has to come first and outlive it.
    TemporaryFolder folder;
    World world;
    Ref<ShootVictimsLevelEndController> levelEnd;
    Ref<ShootVictimsFinishLineBehaviour> finishLine;
    std::vector<Ref<ShootVictimsEnemyController>> runners;
    std::vector<Ref<Projectile>> projectiles;

private:
    std::size_t _next = 0;
};

TEST_F(ShootVictimsRules, BeforeTheFirstTouchTheLightStaysRedAndNobodyRuns) {
    const Vec3 before = runners.front()->Object().Position();
    world.Advance(5s);
    EXPECT_EQ(ShootVictimsWatcherController::Instance->GetCurrentLightType(), LightType::Red);
    // The tolerance leaves room for small movements on the spot.
    EXPECT_NEAR(glm::distance(runners.front()->Object().Position(), before), 0, 0.05f);
}

TEST_F(ShootVictimsRules, ARunnerIsCountedOnceWhetherShotTwiceOrCarriedOverTheLineAfterItFell) {
    // Two projectiles are in the air at the same time here, so one cannot serve for both shots.
    ASSERT_GE(projectiles.size(), 2u);
    const int alive = levelEnd->CurrentAliveEnemyCount();
    ASSERT_EQ(alive, static_cast<int>(runners.size()));
    projectiles[0]->MoveTargetObject(runners[0], 0.2f, false);
    // This one lands 0.05 s after the other, on a runner who has already been hit.
    projectiles[1]->MoveTargetObject(runners[0], 0.25f, false);
    world.Advance(1s);
    EXPECT_EQ(levelEnd->CurrentAliveEnemyCount(), alive - 1);

    CarryOverTheLine(*runners[0]);
    EXPECT_EQ(finishLine->FinishedEnemiesCount(), 0);

    CarryOverTheLine(*runners[1]);
    CarryOverTheLine(*runners[1]);
    // A shot at a runner who has crossed changes neither count. Those who cross still count as
    // alive, so the number stays at one below the start.
    Shoot({runners[1]});
    EXPECT_EQ(finishLine->FinishedEnemiesCount(), 1);
    EXPECT_EQ(levelEnd->CurrentAliveEnemyCount(), alive - 1);
}

TEST_F(ShootVictimsRules, TheLevelIsWonWhenTheLastOfTheLivingCrosses) {
    // Leaves the first three runners standing, so the level must go on after two crossings and end
    // with the third.
    Shoot({runners.begin() + 3, runners.end()});
    CarryOverTheLine(*runners[0]);
    CarryOverTheLine(*runners[1]);
    EXPECT_FALSE(Scene::Find<LevelBehaviour>()->HasEnded());
    CarryOverTheLine(*runners[2]);
    EXPECT_TRUE(Scene::Find<LevelBehaviour>()->HasEnded());
}

TEST_F(ShootVictimsRules, TheLightsSignalShowsDuringPlayAndLeavesWithTheWin) {
    const auto isSignalShown = [] { return Scene::FindNamed("STOP") || Scene::FindNamed("GO"); };
    // The first touch starts play; the event is raised directly, without a press on the screen.
    InputController::PointerDown.Raise({540, 1200});
    world.Advance(500ms);
    EXPECT_TRUE(isSignalShown());
    Shoot({runners.begin() + 1, runners.end()});
    CarryOverTheLine(*runners[0]);
    ASSERT_TRUE(Scene::Find<LevelBehaviour>()->HasEnded());
    world.Advance(100ms);
    EXPECT_FALSE(isSignalShown());
}

TEST_F(ShootVictimsRules, WithFewerRunnersLeftThanVictimsEachRedTakesThemAllAndNeverMoreAgain) {
    auto* shooter = ShootVictimsProjectileController::Instance.Get();
    ASSERT_EQ(shooter->DistanceIncludeCount(), 3);
    // Two runners remain against a count of three, so the red light can take only two.
    Shoot({runners.begin() + 2, runners.end()});
    world.Press({540, 600});
    // The frame between press and release lets the game see the finger down.
    world.Step();
    world.Release();
    ASSERT_TRUE(world.AdvanceUntil([&] { return !shooter->EnemiesSelectedAsVictim.empty(); }, 10s));
    EXPECT_EQ(shooter->EnemiesSelectedAsVictim.size(), 2u);
    // The count itself has dropped to two, and so it limits later red lights as well.
    EXPECT_EQ(shooter->DistanceIncludeCount(), 2);
    EXPECT_TRUE(runners[0]->IsVictim() && runners[1]->IsVictim());
}

TEST_F(ShootVictimsRules, TheSightFindsAVictimBehindARunnerWhoMayNotBeShot) {
    auto* shooter = ShootVictimsProjectileController::Instance.Get();
    world.Press({540, 600});
    world.Step();
    world.Release();
    ASSERT_TRUE(world.AdvanceUntil([&] { return !shooter->EnemiesSelectedAsVictim.empty(); }, 10s));
    const Ref<ShootVictimsEnemyController> victim = shooter->EnemiesSelectedAsVictim.front();
    // Someone who is not a victim has to remain, or there would be nobody to stand in the way.
    const auto bystander = std::ranges::find_if(runners, [](const auto& runner) { return !runner->IsVictim(); });
    ASSERT_NE(bystander, runners.end());

    // Both on the line of sight, the bystander nearer, each with its chest on the line.
    world.Press({540, 1500});
    world.Step();
    const Ray sight = Camera::Main()->RayThrough(glm::floor(Screen::Size / 2.0f));
    // The victim keeps its distance from the camera and is only shifted onto the line. The
    // bystander goes 3 units nearer, so a sight that took the first runner it met would choose the
    // wrong one.
    const float victimAway = glm::distance(sight.origin, victim->Object().Position());
    (*bystander)->Object().SetPosition(sight.At(victimAway - 3) - Axis::Up);
    victim->Object().SetPosition(sight.At(victimAway) - Axis::Up);
    // The sight needs a frame with the runners in their new places before the finger is lifted.
    world.Step();
    world.Release();
    // The shot may still be under way or have landed already, and either shows who was chosen.
    EXPECT_TRUE(victim->IsShooting || victim->IsDead);
    EXPECT_FALSE((*bystander)->IsShooting || (*bystander)->IsDead);
}

TEST_F(ShootVictimsRules, ANegativeCountOfVictimsTakesNoneWithAnError) {
    auto* shooter = ShootVictimsProjectileController::Instance.Get();
    SceneObject& origin = Scene::Instantiate([](SceneObject&) {});
    // The values have to be in place before the touch that starts play, so that the first red
    // light already meets the count of -1.
    Wire<ShootVictimsShooterValues>(*shooter, {._distanceCheckOrigin = &origin, ._distanceIncludeCount = -1});
    world.Press({540, 600});
    world.Step();
    world.Release();
    const std::string refusal = "A red light cannot take -1 victims: it takes none.";
    ASSERT_TRUE(
        world.AdvanceUntil([&] { return std::ranges::count(world.Logged(Log::Channel::Error), refusal) == 1; }, 10s));
    EXPECT_TRUE(shooter->EnemiesSelectedAsVictim.empty());
    // The refused count is replaced by zero and does not stay negative.
    EXPECT_EQ(shooter->DistanceIncludeCount(), 0);
}

/// The hand and the sight as the finger turns them, read back frame by frame.
class GuardAim : public ShootVictimsRules {
protected:
    // The base constructor has already waited for the level, so the objects looked up here exist.
    GuardAim() {
        const Ref<SceneObject> eye = Scene::FindNamed("Eye");
        hand = eye->FindChild("Hand");
        sight = eye->FindChild("Sight");
        world.Press(Thumb);
        world.Step();
        // The first movements only tell the press from a drag.
        Drag(Warmup);
        Drag(Warmup);
    }
    // Runs before the base class destroys the world, so the finger is lifted while there is still
    // a game to hear of it.
    ~GuardAim() override { world.Release(); }

    /// Moves the finger by `pixels` and runs the frame.
    void Drag(Vec2 pixels) {
        // MoveTo takes a place on the screen and not a distance, so the position is summed up
        // here.
        _finger += pixels;
        world.MoveTo(_finger);
        world.Step();
    }

    // Gives pitch in x and yaw in y. Signed angles can be subtracted from one another when an aim
    // lies on either side of zero.
    static Vec2 Turn(const SceneObject& object) {
        const Vec3 euler = object.LocalEuler();
        return {SignedAngle(euler.x), SignedAngle(euler.y)};
    }

    static constexpr Vec2 Thumb{540, 640};
    static constexpr Vec2 Warmup{-6, 3};
    Ref<SceneObject> hand;
    Ref<SceneObject> sight;

private:
    Vec2 _finger = Thumb;
};

TEST_F(GuardAim, TheSameFingerPathEndsInTheSameAimAtAnyFrameRate) {
    // Ends the press of the constructor, so that its drags do not run into the measured path.
    world.Release();
    world.Step();
    const Vec2 start{Game::ShootVictimsSet.startPitch, 0};
    const auto aimAfterPath = [&](double framesPerSecond) {
        // Every run begins at the same aim, or the turns of earlier frame rates would add up.
        hand->SetLocalEuler({start, 0});
        // Right and down in a curve, over 0.8 s.
        DrawFingerPath(world, framesPerSecond, 0.8, [](double seconds) {
            // The share grows from 0 to 1, so the finger ends at 540 + 240 = 780 across and 640 -
            // 150 = 490 up.
            const auto share = static_cast<float>(seconds / 0.8);
            return Thumb + Vec2{240 * share, -150 * share * share};
        });
        return Turn(*hand);
    };
    // A pixel turns the aim 0.07 degrees, as the guard was tuned at sixty frames a second.
    const Vec2 expected = start + Vec2{150, 240} * 0.07f;
    for (const double framesPerSecond : FrameRates) {
        const Vec2 aim = aimAfterPath(framesPerSecond);
        EXPECT_NEAR(aim.x, expected.x, 1e-3f) << framesPerSecond << " frames a second";
        EXPECT_NEAR(aim.y, expected.y, 1e-3f) << framesPerSecond << " frames a second";
    }
}

TEST_F(GuardAim, TheSightRunsOneStepAheadOfTheHand) {
    for (int frame = 0; frame < 10; ++frame) {
        const Vec2 before = Turn(*hand);
        Drag({-6, 3});
        const Vec2 step = Turn(*hand) - before;
        // If the hand stood still, both differences below would be zero and agree for no reason.
        // At 0.07 degrees a pixel this drag turns it by about 0.47 degrees.
        ASSERT_GT(glm::length(step), 0.1f);
        const Vec2 ahead = Turn(*sight) - Turn(*hand);
        // The sight leads by exactly the turn that the hand made in this frame.
        EXPECT_NEAR(ahead.x, step.x, 1e-3f);
        EXPECT_NEAR(ahead.y, step.y, 1e-3f);
    }
}

TEST_F(GuardAim, DraggingFarUpNeverTurnsTheViewOver) {
    // Looking up lowers the pitch, so without a limit this much turning would end at -100 degrees,
    // 10 beyond straight up.
    const float pitchToSky = Game::ShootVictimsSet.startPitch + 100;
    // turnSpeed / 60 is the turn for one pixel, and each frame drags 15 pixels.
    const int frames = static_cast<int>(pitchToSky / (15 * Game::ShootVictimsSet.turnSpeed / 60));
    for (int frame = 0; frame < frames; ++frame) {
        Drag({0, 15});
        ASSERT_GT(sight->Up().y, 0) << "upside down after " << frame << " frames";
        ASSERT_GT(sight->Forward().z, 0) << "facing away from the mat after " << frame << " frames";
    }
    // The drag must end at the limit itself; stopping short of it would also have passed the
    // checks in the loop.
    EXPECT_NEAR(Turn(*sight).x, Game::ShootVictimsSet.pitchLimits.x, 1e-3f);
}

} // namespace
