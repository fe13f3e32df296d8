/*
 * Runs the money gun in the booted game and checks the notes, the aim, the victims' wealth and the
 * end of the level. Notes come from a fixed pool: one leaves the queue when it is thrown and comes
 * back after a touch or at the end of its flight, so many checks compare the queue with its size
 * at the start. The fixture waits until the gun exists and notes that size. Tests throw single
 * notes and hold them against victims, or call the gun, the victims and the level directly.
 */
#include "app/boot_scene.hpp"
#include "engine/physics/collider.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/scene.hpp"
#include "game/ui/panel_requests.hpp"
#include "minigames/MoneyGun/money_gun_level_behaviour.hpp"
#include "minigames/MoneyGun/money_gun_player_controller.hpp"
#include "support/finger_path.hpp"
#include "support/temporary_folder.hpp"
#include "support/world.hpp"

#include <nlohmann/json.hpp>

using namespace Engine;
using namespace Game::Minigames::MoneyGun::Scripts;

namespace {

/// The shipped game on a road of this level alone, once the level is on the screen.
class MoneyGun : public testing::Test {
protected:
    MoneyGun() : world(Plan(folder)) {
        EXPECT_TRUE(world.AdvanceUntil([] { return static_cast<bool>(Scene::Find<MoneyGunPlayerController>()); }));
        world.Advance(1s);
        level = Scene::Find<MoneyGunLevelBehaviour>();
        gun = Scene::Find<MoneyGunPlayerController>();
        victims = Scene::FindAll<MoneyGunVictimController>();
        // Read before any test throws a note, so it is the full size of the pool.
        pool = gun->QueuedCash();
    }

    // Static because it runs while the world is still being built; it may use only the folder,
    // which is declared ahead of the world for that reason.
    static LaunchPlan Plan(const TemporaryFolder& folder) {
        LaunchPlan plan = App::MakeLaunchPlan(App::Settings::Load(), folder.Path(), 1);
        const nlohmann::json settings{{"sequentialGameOrder", "MoneyGun"}, {"isChooseSideEnabled", false}};
        // Goes in front of the other steps, so that the choice of level is stored before they run.
        plan.beforeScene.insert(plan.beforeScene.begin(),
                                {Owner::Process(), [settings] { Preferences::SetText("settings", settings.dump()); }});
        return plan;
    }

    /// Lets exactly one note out of the gun, and returns it.
    Ref<MoneyGunCashBehaviour> ThrowOne() {
        // Starting lets the first note out at once, and stopping in the same frame keeps a second
        // from following. If no note is in flight afterwards, the caller gets an empty reference.
        gun->StartMoneyFlow({});
        gun->StopMoneyFlow();
        for (const Ref<MoneyGunCashBehaviour>& cash : Scene::FindAll<MoneyGunCashBehaviour>()) {
            if (cash->IsFlying())
                return cash;
        }
        return {};
    }

    /// Holds the note on a victim's chest over a few frames, so that a fixed step reports the touch.
    void Touch(const Ref<MoneyGunCashBehaviour>& cash, const Ref<MoneyGunVictimController>& victim) {
        for (int frame = 0; frame < 3; ++frame) {
            // Set again on each frame, since a flying note would otherwise move on before the
            // touch is noticed.
            cash->Object().SetPosition(victim->Object().Position() + Vec3{0, 1.1f, 0});
            world.Step();
        }
    }

    // Sums over all victims, so a payment shows up whichever of them received it.
    float Paid() const {
        float amount = 0;
        for (const Ref<MoneyGunVictimController>& victim : victims)
            amount += victim->CurrentMoneyAmount();
        return amount;
    }

    TemporaryFolder folder;
    World world;
    Ref<MoneyGunLevelBehaviour> level;
    Ref<MoneyGunPlayerController> gun;
    std::vector<Ref<MoneyGunVictimController>> victims;
    int pool = 0;
};

TEST_F(MoneyGun, ANoteOnTwoVictimsAtOncePaysOneAndComesBackOnce) {
    ASSERT_GE(victims.size(), 3u);
    // The second victim stands exactly on the first, so that the note touches both in the same
    // moment.
    victims[1]->Object().SetPosition(victims[0]->Object().Position());
    const Ref<MoneyGunCashBehaviour> cash = ThrowOne();
    ASSERT_TRUE(cash);
    EXPECT_EQ(gun->QueuedCash(), pool - 1);
    Touch(cash, victims[0]);
    world.Advance(2s);
    EXPECT_EQ(Paid(), 1);
    // Equal to the pool and not above it: a note that came back once for each victim would make
    // the queue one too long.
    EXPECT_EQ(gun->QueuedCash(), pool);
}

TEST_F(MoneyGun, ANoteWhoseFlightHasEndedPaysNothingAndComesBackOnce) {
    const Ref<MoneyGunCashBehaviour> cash = ThrowOne();
    ASSERT_TRUE(cash);
    cash->ReturnThisCash();
    Touch(cash, victims[0]);
    // The note is already back, so neither the touch nor this second return may pay or queue it
    // again. A note queued twice could later be thrown while it is still flying.
    cash->ReturnThisCash();
    world.Advance(2s);
    EXPECT_EQ(Paid(), 0);
    EXPECT_EQ(gun->QueuedCash(), pool);
    EXPECT_NEAR(glm::length(cash->Object().LocalScale()), glm::length(Vec3{1}), 1e-4f) << "it is its own size again";

    const Ref<MoneyGunCashBehaviour> again = ThrowOne();
    Touch(again, victims[2]);
    world.Advance(2s);
    EXPECT_EQ(victims[2]->CurrentMoneyAmount(), 1) << "a note that is caught in flight still pays";
    EXPECT_EQ(gun->QueuedCash(), pool);
}

TEST_F(MoneyGun, TheAimStaysWithinItsLimitsAndNeverJumpsAcrossThem) {
    SceneObject& barrel = gun->Object();
    // Angles are read with a sign, so that a hair below zero compares as about -0.001 and not as
    // about 359.999.
    const auto aim = [&] { return Vec2{SignedAngle(barrel.LocalEuler().x), SignedAngle(barrel.LocalEuler().y)}; };
    struct Case {
        Vec3 from;
        Vec2 drag;
        Vec2 expected;
    };
    // The aim runs from 0 to these limits on both axes. Dragging up lowers the pitch and dragging
    // right raises the yaw, so a huge drag to either side has to stop at 0 or at the limit.
    const float pitch = gun->MaxPitch();
    const float yaw = gun->MaxYaw();
    for (const Case& test : {
             Case{{-0.001f, -0.001f, 0}, {0, 0}, {0, 0}}, // a hair below 0 reads back as almost 360
             Case{{-0.001f, -0.001f, 0}, {-1, 1}, {0, 0}},
             Case{{10, 20, 0}, {0, 1e5f}, {0, 20}},
             Case{{10, 20, 0}, {0, -1e5f}, {pitch, 20}},
             Case{{10, 20, 0}, {-1e5f, 0}, {10, 0}},
             Case{{10, 20, 0}, {1e5f, 0}, {10, yaw}},
         }) {
        barrel.SetLocalEuler(test.from);
        gun->Dragging({}, test.drag);
        EXPECT_NEAR(aim().x, test.expected.x, 0.01f) << "from " << test.from.x << " dragged " << test.drag.y;
        EXPECT_NEAR(aim().y, test.expected.y, 0.01f) << "from " << test.from.y << " dragged " << test.drag.x;
    }
}

TEST_F(MoneyGun, TheSameFingerPathEndsInTheSameAimAtAnyFrameRate) {
    SceneObject& barrel = gun->Object();
    const Vec2 start{20, 20};
    const auto aimAfterPath = [&](double framesPerSecond) {
        barrel.SetLocalEuler({start, 0});
        // Right and up in a curve, over 0.8 s.
        DrawFingerPath(world, framesPerSecond, 0.8, [](double seconds) {
            // The path depends on time alone and not on the number of frames. Halfway, at 0.4 s,
            // the share is 0.5 and the finger is at (660, 737.5).
            const auto share = static_cast<float>(seconds / 0.8);
            return Vec2{540, 700} + Vec2{240 * share, 150 * share * share};
        });
        return Vec2{SignedAngle(barrel.LocalEuler().x), SignedAngle(barrel.LocalEuler().y)};
    };
    const Vec2 atSixty = aimAfterPath(60);
    // Makes sure that the path really turns the gun, here by more than 5 degrees on each axis; an
    // aim that never moved would pass the comparison below at any frame rate.
    ASSERT_GT(atSixty.y - start.y, 5) << "dragging right turns the gun right";
    ASSERT_GT(start.x - atSixty.x, 5) << "and dragging up raises it";
    for (const double framesPerSecond : FrameRates) {
        const Vec2 aim = aimAfterPath(framesPerSecond);
        EXPECT_NEAR(aim.x, atSixty.x, 1e-3f) << framesPerSecond << " frames a second";
        EXPECT_NEAR(aim.y, atSixty.y, 1e-3f) << framesPerSecond << " frames a second";
    }
}

TEST_F(MoneyGun, TheTwentiethNoteMakesAVictimRichAndTheLastRichVictimWinsAtOnce) {
    int completions = 0;
    level->MoneyGunLevelComplete.Add(world, [&] { ++completions; });
    const Ref<MoneyGunVictimController> first = victims[0];
    first->GetRich(19);
    EXPECT_FALSE(first->IsRich());
    // 19 notes of the 20 needed fill 19 / 20 = 0.95 of the bar.
    EXPECT_FLOAT_EQ(first->Object().FindChild("Fill")->Get<SpriteRenderer>()->Fill(), 0.95f);
    first->GetRich(1);
    EXPECT_TRUE(first->IsRich());
    // With its collider off, a rich victim no longer catches notes that others could still use.
    EXPECT_FALSE(first->Object().Get<Collider>()->IsEnabled());
    first->GetRich(1);
    EXPECT_EQ(first->CurrentMoneyAmount(), 20) << "a rich victim takes no more";

    // Set streaming before the last victims get rich, so that the check at the end shows the win
    // itself stopping the gun.
    gun->StartMoneyFlow({});
    // Begins at 1 because the first victim is rich already. The check ahead of each payment shows
    // that the level does not end before the last victim has been paid.
    for (std::size_t index = 1; index < victims.size(); ++index) {
        EXPECT_FALSE(level->HasEnded());
        victims[index]->GetRich(victims[index]->RichAmount());
    }
    EXPECT_TRUE(level->HasEnded()) << "in the same frame";
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(gun->IsMoneyFlowOn()) << "the gun stops streaming";
}

TEST_F(MoneyGun, ItsOwnSecondChanceIsOfferedOnceAndThenTheLevelIsLost) {
    level->RetryComplete();
    world.Advance(0.5s);
    EXPECT_TRUE(Game::Nav::Panel()->CompareActiveContentType(Game::GameContentTypes::SecondChancePanel));
    EXPECT_FALSE(level->HasEnded());
    // The second chance has been used up by the first call, so this one ends the level at once,
    // with no time passing in between.
    level->RetryComplete();
    EXPECT_TRUE(level->HasEnded());
}

} // namespace
