/*
 * Boots the shipped game into its main game and checks the rules that a player meets there:
 * deaths, colours, the camera's view of the finish, the countdown and the second chance. The
 * fixture's constructor brings the level up, and each test then acts on it by tapping named
 * buttons or calling the controllers. Nothing moves until a test advances the world, so each
 * result is read after an advance of chosen length.
 */
#include "app/boot_scene.hpp"
#include "art/palette.hpp"
#include "engine/camera/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/scene.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/label.hpp"
#include "game/flow/in_game_controller.hpp"
#include "game/flow/player_data.hpp"
#include "game/main_game/char_dismemberment_controller.hpp"
#include "game/main_game/enemy_controller.hpp"
#include "game/main_game/player_controller.hpp"
#include "game/main_game/projectile.hpp"
#include "game/main_game/timer_controller.hpp"
#include "game/ui/panel_requests.hpp"
#include "game/ui/screens_template.hpp"
#include "navigation/nav.hpp"
#include "sdk/ad_mediation/house_ad_templates.hpp"
#include "support/geometry.hpp"
#include "support/temporary_folder.hpp"
#include "support/world.hpp"

using namespace Engine;
using namespace Game::Scripts::Behaviours;
using namespace Game::Scripts::Controllers;

namespace {

/// The shipped game, once its first level, the main game, is on screen.
class MainGameRules : public testing::Test {
protected:
    MainGameRules() : world(App::MakeLaunchPlan(App::Settings::Load(), folder.Path(), 1)) {
        // GoogleTest's ASSERT macros cannot be used in a constructor, so a failed start is only
        // recorded here and the test body still runs.
        EXPECT_TRUE(world.AdvanceUntil([] { return static_cast<bool>(Scene::Find<PlayerController>()); }));
        world.Advance(1s);
    }

    /// Starts the countdown and lets it run out.
    void RunOutOfTime() {
        *TimerController::Timer = true;
        // The clock starts at 90 seconds, which leaves two for the panel to come up.
        world.Advance(92s);
    }

    // Gives an empty string while no panel is active, so a comparison with a panel's type fails
    // instead of reading through null.
    static std::string ActivePanel() {
        const auto panel = ZephyrNavigation::Nav::Panel()->ActivePanelView();
        return panel ? panel->ContentType : "";
    }

    // Taps the middle of the button's bounds on screen instead of calling its handler, so the tap
    // takes the way of a player's.
    void TapNamed(const char* name) {
        const Ref<SceneObject> button = Scene::FindNamed(name);
        ASSERT_TRUE(button) << name;
        world.Tap(button->Get<UiRect>()->WorldBounds().Center());
    }

    // Gathers the labels' texts afresh at each call. The checks ask whether a text is among them,
    // not which label shows it.
    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const Ref<Label>& label : Scene::FindAll<Label>())
            texts.push_back(label->Text());
        return texts;
    }

    /// The colour that a runner's body shows before light: its own, as far as the wash leaves it.
    static Rgba ShownColor(const CharController& runner) {
        // The wash's alpha is its weight in the mix. The result's own alpha is set to 1, so
        // transparency plays no part in comparisons.
        const Material& material = runner.Object().GetInChildren<SkinnedRenderer>()->material;
        return material.color.Mixed(material.wash, material.wash.a).WithAlpha(1);
    }

    // Must stay declared before `world`: members are built in order and destroyed in reverse, so
    // the folder exists when the world takes its path and is still there when the world goes.
    TemporaryFolder folder;
    World world;
};

TEST_F(MainGameRules, ARunnerShotTwiceFallsAndIsAnnouncedOnce) {
    // Projectiles that are not in flight may be inactive, and a plain search could miss them.
    const std::vector<Ref<Projectile>> projectiles = Scene::FindAll<Projectile>(Inactive::Include);
    const Ref<EnemyController> bot = Scene::Find<EnemyController>();
    ASSERT_GE(projectiles.size(), 2u);
    ASSERT_TRUE(bot);
    int deaths = 0;
    Projectile::OnCharacterDead.Add(world, [&] { ++deaths; });

    // Both shots are sent off before any time passes, so the second is already on its way when the
    // first brings the runner down.
    projectiles[0]->MoveTargetObject(bot, 0.2f, true);
    projectiles[1]->MoveTargetObject(bot, 0.25f, true);
    world.Advance(1s);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(bot->IsDead);
}

TEST_F(MainGameRules, ThePlayerDownForGoodStaysInSunflowerAmongTheGreyFallen) {
    const Ref<EnemyController> bot = Scene::Find<EnemyController>();
    const Ref<PlayerController> player = Scene::Find<PlayerController>();
    const std::vector<Ref<Projectile>> projectiles = Scene::FindAll<Projectile>(Inactive::Include);
    ASSERT_TRUE(bot && player && !projectiles.empty());
    projectiles.front()->MoveTargetObject(bot, 0.2f, true);
    // Losing four limbs is what puts the player down here, while the bot falls to a projectile.
    // Both are dead within the same second.
    for (int limb = 0; limb < 4; ++limb)
        player->Object().Get<CharDismembermentController>()->RandomDismember();
    world.Advance(1s);

    ASSERT_TRUE(player->IsDead);
    ASSERT_TRUE(bot->IsDead);
    EXPECT_THAT(ShownColor(*player), LooksLike(Art::Palette::Sunflower));
    // Measures the distance between the two colours over red, green and blue. The player's colour
    // alone would not show that the bot's had changed.
    const Rgba gap = ShownColor(*player) - ShownColor(*bot);
    EXPECT_GT(std::hypot(gap.r, gap.g, gap.b), 0.4f) << "the bot lies in grey";
}

TEST_F(MainGameRules, DisablingThePlayerStopsOnlyTheLevelsTweens) {
    // Hangs under the boot object, outside the level, so the level's clean-up has no claim on its
    // tween.
    SceneObject& outside = Scene::FindNamed("Boot")->AddChild("Outside");
    Tween::LocalMoveX(outside, 10, 2).Ease(Ease::Linear);
    world.Advance(500ms);
    // The linear tween is a quarter through, at about 2.5 of 10, when the player is disabled. Had
    // it been stopped too, it would stay there; the two seconds that follow are enough to finish
    // it.
    Scene::Find<PlayerController>()->SetEnabled(false);
    world.Advance(2s);
    EXPECT_FLOAT_EQ(outside.LocalPosition().x, 10);
}

TEST_F(MainGameRules, TheViewBehindARunnerAnywhereAcrossTheMatTakesInAWholeFinishBoard) {
    const Ref<SceneObject> ribbon = Scene::FindNamed("Field")->FindChild("Ribbon");
    SceneObject& player = Scene::Find<PlayerController>()->Object();
    ASSERT_TRUE(ribbon);
    const auto isWholeInView = [](const SceneObject& board) {
        // The board counts as whole only if every vertex of its mesh, taken to world space, is
        // seen by the camera.
        return std::ranges::all_of(board.Get<MeshRenderer>()->mesh->Geometry().vertices, [&](const Vertex& vertex) {
            return Camera::Main()->Sees(board.ToWorld(vertex.position));
        });
    };
    world.Advance(3s);
    // From a stretch before the line, and from the line itself, as the runner crosses it.
    for (const float before : {11.0f, 1.5f}) {
        for (const float x : {-4.5f, -2.75f, -1.4f, 0.0f, 1.5f, 2.75f, 4.5f}) {
            SCOPED_TRACE(testing::Message() << before << " m before the ribbon, " << x << " m aside");
            // The runner is set down at once, and the second that follows gives the camera time to
            // come after it.
            player.SetPosition(ribbon->Position() + Vec3{x, 0, -before});
            world.Advance(1s);
            // One whole board is enough; the others may be cut off by the edge of the view.
            EXPECT_TRUE(std::ranges::any_of(ribbon->Children(), [&](const Ref<SceneObject>& child) {
                return child->Name() == "FinishBoard" && isWholeInView(*child);
            }));
        }
    }
}

TEST_F(MainGameRules, TheCountdownShowsTheSecondsLeftRoundedUp) {
    const Ref<TimerController> timer = Scene::Find<TimerController>();
    ASSERT_TRUE(timer);
    timer->ResetTimer();
    *TimerController::Timer = true;
    // After 0.3 s, 89.7 s are left and show as 01:30. After 1.8 s, 88.2 s are left and show as
    // 01:29. Rounding down would give 01:29 and 01:28.
    world.Advance(300ms);
    EXPECT_THAT(Texts(), testing::Contains("01:30"));
    world.Advance(1500ms);
    EXPECT_THAT(Texts(), testing::Contains("01:29"));
}

TEST_F(MainGameRules, RunningOutOfTimeOffersTheSecondChanceAndDecliningMovesOnWithoutTheRewardPanel) {
    RunOutOfTime();
    ASSERT_EQ(ActivePanel(), Game::Scripts::Models::GameContentTypes::SecondChancePanel);
    TapNamed(Game::DeclineButtonName);
    world.Advance(3s);
    // Declining still counts as moving on: the player goes from level 1 to level 2.
    EXPECT_EQ(Game::PlayerData::Instance().PlayerLevel(), 2);
    EXPECT_NE(ActivePanel(), Game::Scripts::Models::GameContentTypes::GameOverPanel);
}

TEST_F(MainGameRules, AWatchedSecondChanceRefillsTheClockAndASecondRunOutFailsTheLevel) {
    RunOutOfTime();
    ASSERT_EQ(ActivePanel(), Game::Scripts::Models::GameContentTypes::SecondChancePanel);
    TapNamed(Game::WatchButtonName);
    // The ad's last close button is not there from the start, so the test waits for it before
    // tapping.
    ASSERT_TRUE(world.AdvanceUntil([] { return static_cast<bool>(Scene::FindNamed(Sdk::HouseAds::FinalCloseName)); }));
    TapNamed(Sdk::HouseAds::FinalCloseName);
    world.Advance(1s);
    EXPECT_EQ(ActivePanel(), Game::Scripts::Models::GameContentTypes::InGamePanel);
    EXPECT_THAT(Texts(), testing::Contains("01:30"));

    // The second chance is spent by now, so the same run-out leads to the reward panel instead of
    // another offer.
    RunOutOfTime();
    EXPECT_EQ(ActivePanel(), Game::Scripts::Models::GameContentTypes::GameOverPanel);
    // That panel also follows a won level, so its text has to tell the failure apart.
    EXPECT_THAT(Texts(), testing::Not(testing::Contains(testing::HasSubstr("COMPLETED"))));
}

} // namespace
