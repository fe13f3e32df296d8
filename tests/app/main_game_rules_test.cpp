#include "app/boot_scene.hpp"
#include "engine/scene/scene.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/label.hpp"
#include "game/flow/in_game_controller.hpp"
#include "game/main_game/enemy_controller.hpp"
#include "game/main_game/player_controller.hpp"
#include "game/main_game/projectile.hpp"
#include "game/main_game/timer_controller.hpp"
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
        EXPECT_TRUE(world.AdvanceUntil([] { return static_cast<bool>(Scene::Find<PlayerController>()); }));
        world.Advance(1s);
    }

    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const Ref<Label>& label : Scene::FindAll<Label>())
            texts.push_back(label->Text());
        return texts;
    }

    TemporaryFolder folder;
    World world;
};

TEST_F(MainGameRules, ARunnerShotTwiceFallsAndIsAnnouncedOnce) {
    const std::vector<Ref<Projectile>> projectiles = Scene::FindAll<Projectile>(Inactive::Include);
    const Ref<EnemyController> bot = Scene::Find<EnemyController>();
    ASSERT_GE(projectiles.size(), 2u);
    ASSERT_TRUE(bot);
    int deaths = 0;
    Projectile::OnCharacterDead.Add(Owner::Process(), [&] { ++deaths; });

    projectiles[0]->MoveTargetObject(bot, 0.2f, true);
    projectiles[1]->MoveTargetObject(bot, 0.25f, true);
    world.Advance(1s);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(bot->IsDead);
}

TEST_F(MainGameRules, DisablingThePlayerStopsOnlyTheLevelsTweens) {
    SceneObject& outside = Scene::FindNamed("Boot")->AddChild("Outside");
    Tween::LocalMoveX(outside, 10, 2).Ease(Ease::Linear);
    world.Advance(500ms);
    Scene::Find<PlayerController>()->SetEnabled(false);
    world.Advance(2s);
    EXPECT_FLOAT_EQ(outside.LocalPosition().x, 10);
}

TEST_F(MainGameRules, TheCountdownShowsTheSecondsLeftRoundedUp) {
    const Ref<TimerController> timer = Scene::Find<TimerController>();
    ASSERT_TRUE(timer);
    timer->ResetTimer();
    TimerController::Timer = true;
    world.Advance(300ms);
    EXPECT_THAT(Texts(), testing::Contains("01:30"));
    world.Advance(1500ms);
    EXPECT_THAT(Texts(), testing::Contains("01:29"));
}

} // namespace
