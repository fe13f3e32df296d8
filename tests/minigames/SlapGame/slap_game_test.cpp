/*
 * Plays the slap level among the parts of the game it works with, and checks the throw, the slap
 * and the pay-out. The world builds those parts first; the fixture then sets up the player's
 * stats, opens the in-game panel and instantiates the level, keeping references to what the tests
 * read. The throwing tests wait for the crosshair to be green or not, tap, and look at the counts,
 * the tile or the flash on the panel. The others call the target's placement or the man directly.
 */
#include "art/widgets.hpp"
#include "engine/render/environment.hpp"
#include "game/flow/player_data.hpp"
#include "game/input/haptic_controller.hpp"
#include "game/input/input_controller.hpp"
#include "game/tutorials/tutorials_template.hpp"
#include "game/ui/screens_template.hpp"
#include "minigames/SlapGame/slap_game_player_controller.hpp"
#include "minigames/SlapGame/slap_game_template.hpp"
#include "support/world.hpp"

using namespace Game;
using namespace Game::Minigames::SlapMiniGame;
using namespace Game::Minigames::SlapMiniGame::Scripts;

namespace {

/// The pieces of the game that the slap level leans on, and the level itself.
void BuildScene(SceneObject& root) {
    SceneObject& camera = root.AddChild("Main Camera");
    camera.Add<Camera>();
    camera.Add<CameraDirector>();
    root.AddChild("Sun").Add<Light>();
    root.AddChild("Haptics").Add<HapticController>();
    AddTutorials(Widgets::AddCanvas(root, "Hints", SortingOrder::Hints));
    // The slot filled here is where the fixture later finds the flash.
    AddInGamePanel(BuildNavigationRig(root),
                   [](SceneObject& panel, InGamePanelSlots& slots) { slots.SlapUI = AddSlapGameUI(panel); });
}

class SlapLevel : public testing::Test {
protected:
    SlapLevel() {
        Plugins::KeshStats::PlayerStats::Initialize(PlayerData::Stats());
        Nav::Panel()->ChangePanel(GameContentTypes::InGamePanel);
        level = Scene::Instantiate(SlapGameTemplate);
        game = level->GetInChildren<SlapGamePlayerController>();
        crossHair = Scene::FindNamed("CrossHair")->Get<Renderer>();
        flash = InGamePanel::Find()->Slots().SlapUI->Object().GetInChildren<Image>();
    }

    // The tests take pure green as the moment when a tap hits, and any other colour as a miss.
    bool IsGreen() const { return crossHair->Color() == Rgba{0, 1, 0}; }
    bool IsCrossHairShown() const { return crossHair->Object().IsActive(); }
    // Raises the press alone, since a throw needs no release.
    static void Tap() { InputController::PointerDown.Raise({540, 1100}); }

    // Declared before the references, so the scene stands before the constructor's body looks
    // things up in it, and it goes after them at the end.
    World world{{.scene = BuildScene}};
    Ref<SceneObject> level;
    Ref<SlapGamePlayerController> game;
    Ref<Renderer> crossHair;
    Ref<Image> flash;
};

TEST_F(SlapLevel, TheTargetLiesOnAGridWithinTheSweptSquare) {
    std::set<std::pair<int, int>> cells;
    const SceneObject& target = *Scene::FindNamed("Target");
    for (int draw = 0; draw < 400; ++draw) {
        game->PlaceTargetRandom();
        // Turns the position into cell numbers: x = -0.12 gives -3 and x = 0.08 gives 2.
        const Vec3 at = target.Position() / 0.04f;
        EXPECT_NEAR(at.x, std::round(at.x), 1e-3f);
        EXPECT_NEAR(at.z, std::round(at.z), 1e-3f);
        EXPECT_FLOAT_EQ(target.Position().y, 0.04f);
        cells.emplace(static_cast<int>(std::round(at.x)), static_cast<int>(std::round(at.z)));
    }
    // Cells -3 to 2 on both axes make 6 * 6 = 36. If they are drawn evenly, 400 draws miss one of
    // them less than once in 2000 runs.
    EXPECT_EQ(cells.size(), 36);
    // The set is sorted by x first, so its two ends hold the smallest and the largest x.
    EXPECT_EQ(cells.begin()->first, -3);
    EXPECT_EQ(cells.rbegin()->first, 2);
}

TEST_F(SlapLevel, AThrowIsJudgedAtTheTapAndTakesOneTap) {
    Tap();
    world.Advance(0.5s);
    EXPECT_TRUE(IsCrossHairShown()) << "the first two seconds take no tap";

    // With the half second above this makes 2.1 s, just past the time in which taps are ignored.
    world.Advance(1.6s);
    ASSERT_TRUE(world.AdvanceUntil([&] { return IsGreen(); }, 15s));
    Tap();
    // No time passes between the taps and the counts, so the win has to be booked at the tap and
    // not at the landing.
    Tap();
    EXPECT_FALSE(IsCrossHairShown());
    EXPECT_EQ(game->WinCount(), 1);
    EXPECT_EQ(game->LoseCount(), 0) << "a second tap during the throw counts for nothing";

    const Vec3 tileAt = Scene::FindNamed("FlipTile")->Position();
    world.Advance(0.35s);
    EXPECT_GT(Scene::FindNamed("FlipTile")->Position().y, tileAt.y + 0.2f) << "the hit tile flips high";
}

TEST_F(SlapLevel, LeavingTheLevelTakesItsFlashOffThePanel) {
    world.Advance(2.1s);
    ASSERT_TRUE(world.AdvanceUntil([&] { return !IsGreen(); }, 15s));
    Tap();
    ASSERT_TRUE(world.AdvanceUntil([&] { return flash->Color().a > 0.5f; }, 5s)) << "a miss earns a slap";

    // Destroyed while the flash is still bright. The first check has no step before it, so the
    // clearing must happen in the destruction itself; the second would catch a fade that goes on
    // writing the colour.
    level->Destroy();
    EXPECT_EQ(flash->Color().a, 0);
    world.Advance(0.5s);
    EXPECT_EQ(flash->Color().a, 0);
}

TEST_F(SlapLevel, AMissIsFeltEvenIfThePanelOpenedLate) {
    // The level spends its first second with the panel closed, so it has to cope with a flash that
    // is not on screen when it starts.
    Nav::Panel()->Close();
    world.Advance(1s);
    Nav::Panel()->ChangePanel(GameContentTypes::InGamePanel);
    world.Advance(1.1s);
    ASSERT_TRUE(world.AdvanceUntil([&] { return !IsGreen(); }, 15s));
    Tap();
    EXPECT_TRUE(world.AdvanceUntil([&] { return flash->Color().a > 0.5f; }, 5s));
}

TEST_F(SlapLevel, TheManFallsOnlyToTheLastSlapOfTheSeries) {
    const Ref<ManInSuitBehaviour> man = Scene::Find<ManInSuitBehaviour>();
    const Ref<SceneObject> head = man->Object().FindChild("mixamorig:Head");
    const Vec3 standing = head->Position();
    // Not the last slap, so the head stays kinematic and physics does not take it over.
    man->GetSlapped(false);
    world.Advance(1s);
    EXPECT_TRUE(head->Get<RigidBody>()->IsKinematic());

    man->GetSlapped(true);
    world.Advance(1.5s);
    EXPECT_FALSE(head->Get<RigidBody>()->IsKinematic());
    EXPECT_LT(head->Position().y, standing.y - 0.3f);
    EXPECT_GT(head->Position().z, standing.z) << "knocked away from the player";
}

TEST_F(SlapLevel, EachPayOutThrowsCoins) {
    const Ref<ManInSuitBehaviour> man = Scene::Find<ManInSuitBehaviour>();
    const Ref<ParticleSystem> coins =
        man->Object().FindChild("MoneyBlast")->GetInChildren<ParticleSystem>(Inactive::Include);
    // Twice, since a blast that plays once need not start again.
    for (int payOut = 0; payOut < 2; ++payOut) {
        man->GiveMoney();
        world.Advance(0.8s);
        EXPECT_GT(coins->ParticleCount(), 0) << "pay-out " << payOut;
        man->ReturnToIdle();
        // Long enough for all the coins to vanish, so the next count can come only from a new
        // blast.
        world.Advance(3s);
        EXPECT_EQ(coins->ParticleCount(), 0);
    }
}

} // namespace
