/*
 * Drives the cookie level with raised pointer events and advanced time, then judges it from
 * outside: where the hand stands, which state a contestant's animator holds and whether that
 * animator is still enabled. A tap without movement starts the level, and swipes are then timed
 * against the contestant's walk to the table. Completion arrives through an event that belongs to
 * the class, and the fixture collects it in a list. The last test leaves the level out and draws
 * cookies from a lone controller to measure the odds.
 */
#include "art/widgets.hpp"
#include "engine/platform/input.hpp"
#include "engine/render/environment.hpp"
#include "game/input/input_controller.hpp"
#include "game/tutorials/tutorials_template.hpp"
#include "minigames/ShootCookies/shoot_cookies_controller.hpp"
#include "minigames/ShootCookies/shoot_cookies_level_behaviour.hpp"
#include "minigames/ShootCookies/shoot_cookies_template.hpp"
#include "support/world.hpp"

using namespace Engine;
using namespace Game::Minigames::ShootCookies::Scripts::Behaviours;
using namespace Game::Minigames::ShootCookies::Scripts::Controllers;
using Game::Scripts::Behaviours::LevelBehaviour;
using Game::Scripts::Controllers::InputController;

namespace {

/// The shipped level, with the hints of the game around it. Touches arrive as the game's input would raise them.
class ShootCookiesRules : public WorldTest {
protected:
    ShootCookiesRules() {
        Scene::Create("Sun").Add<Light>();
        Game::AddTutorials(Art::Widgets::AddCanvas(Scene::Create("Screens"), "Hints", 10));
        // Subscribed before a test makes its level, so that a completion in the first frames is
        // not missed.
        LevelBehaviour::Completed.Add(world, [this](bool isSuccess) { results.push_back(isSuccess); });
    }

    /// Without its display, which stands in the game's in-game panel.
    static void MakeLevel(const Template& level = Game::ShootCookiesTemplate) {
        Scene::Instantiate(level);
        // The bare level of the empty-queue test adds no Hud, so a missing one is passed over.
        if (const Ref<SceneObject> hud = Scene::FindNamed("Hud"))
            hud->Destroy();
    }

    void StartLevel(const Template& level = Game::ShootCookiesTemplate) {
        MakeLevel(level);
        // Gives the new level one frame of its own before the starting tap reaches it.
        world.Step();
        // A swipe of 0 pixels is a plain tap: it starts the level and stays far below the distance
        // that decides.
        Swipe(0);
    }

    /// Presses, moves `dx` pixels to the side and lets go.
    void Swipe(float dx) {
        const Vec2 from{500, 900};
        // The press is raised at x = 500 before the pointer moves, so with dx = 51 it lets go at
        // 551. The step before the release gives the level a frame in which the pointer is still
        // held at its end point.
        InputController::PointerDown.Raise(from);
        world.MoveTo(from + Vec2{dx, 0});
        world.Step();
        InputController::PointerUp.Raise();
        world.Step();
    }

    static Vec3 HandPosition() { return Scene::FindNamed("MoveHand")->Position(); }

    // Goes by the animator, which is switched off once the body hangs loose. The contestant must
    // have an animator among its children, as the lookup is used unchecked.
    static bool IsLimp(const Ref<SCCharController>& contestant) {
        return !contestant->Object().GetInChildren<Animator>()->IsEnabled();
    }

    /// The contestant on its feet nearest to the table, and what its animator is told.
    static Ref<SCCharController> AtTheTable() {
        const Vec3 table = Scene::FindNamed("ShowCookie")->Position();
        Ref<SCCharController> nearest;
        for (const Ref<SCCharController>& contestant : Scene::FindAll<SCCharController>()) {
            // Skipping the limp ones keeps a contestant who was shot at the table from being taken
            // for the next one. With nobody on their feet the result stays empty, so callers first
            // wait until someone has arrived.
            if (!IsLimp(contestant) && (!nearest || glm::distance(contestant->Object().Position(), table) <
                                                        glm::distance(nearest->Object().Position(), table)))
                nearest = contestant;
        }
        return nearest;
    }

    static int StateOf(const Ref<SCCharController>& contestant) {
        return contestant->Object().GetInChildren<Animator>()->GetInt(SCCharController::State);
    }

    // One entry for each completion, in order, so a level that completes twice shows as two
    // entries.
    std::vector<bool> results;
};

// Counted from the starting tap, long enough for a contestant to reach the table and for a swipe
// to count. After a shot it is added to the shot's own time to wait for the next contestant.
constexpr auto ToTheDecision = 3500ms;

TEST_F(ShootCookiesRules, AnEmptyQueueCompletesAtTheFirstTap) {
    StartLevel([](SceneObject& root) {
        SceneObject& hand = root.AddChild("MoveHand");
        // Made ahead of the values because the flash and the gun hand hang under it.
        SceneObject& gun = root.AddChild("Gun");
        root.Add<ShootCookiesLevelBehaviour>();
        root.Add<ShootCookiesController>(ShootCookiesValues{._showCookieTransform = root.AddChild("ShowCookie"),
                                                            ._cookiePutTransform = root.AddChild("CookiePut"),
                                                            ._weapon = gun,
                                                            ._weaponVFX = gun.AddChild("Flash"),
                                                            ._weaponDefaultPos = root.AddChild("Rest"),
                                                            ._weaponFirePos = root.AddChild("Aim"),
                                                            ._weaponHand = gun.AddChild("GunHand"),
                                                            ._moveHand = hand,
                                                            ._winnerCharTransform = root.AddChild("Out")});
    });
    world.Advance(2s);
    // Asks for exactly one result and a success; a second completion within the two seconds would
    // fail here.
    EXPECT_THAT(results, testing::ElementsAre(true));
}

TEST_F(ShootCookiesRules, OnlyASwipeOfMoreThanFiftyPixelsDecides) {
    StartLevel();
    world.Advance(ToTheDecision);
    const Ref<SCCharController> first = AtTheTable();
    const Vec3 hand = HandPosition();
    // The limit itself is tried on both sides: 50 pixels is still too little. Nothing is decided,
    // so the same contestant waits through all three tries.
    for (const float dx : {50.0f, -50.0f, 20.0f}) {
        Swipe(dx);
        world.Advance(300ms);
        EXPECT_EQ(HandPosition(), hand) << dx;
        EXPECT_NE(StateOf(first), SCCharController::WinnerState) << dx;
    }

    // One pixel past the limit to the right is a shot, and the hand has left its place 300 ms
    // later.
    Swipe(51);
    world.Advance(300ms);
    EXPECT_NE(HandPosition(), hand);
    // Three seconds for the shot to play out, then the walk of the next contestant.
    world.Advance(3s + ToTheDecision);
    EXPECT_TRUE(IsLimp(first)) << "The one shot lies limp";

    const Ref<SCCharController> second = AtTheTable();
    ASSERT_NE(second, first);
    // The same distance to the left lets the contestant go as a winner.
    Swipe(-51);
    world.Advance(100ms);
    EXPECT_EQ(StateOf(second), SCCharController::WinnerState);
}

TEST_F(ShootCookiesRules, ASwipeDuringAWalkOrAShotIsIgnoredAndNotKept) {
    StartLevel();
    world.Advance(1s);
    const Vec3 hand = HandPosition();
    // One second in, the contestant is still walking. Had this swipe been stored, the hand would
    // have moved by the time the walk is over.
    Swipe(200);
    world.Advance(ToTheDecision);
    EXPECT_EQ(HandPosition(), hand) << "A swipe during the walk to the table";

    const Ref<SCCharController> first = AtTheTable();
    Swipe(200);
    world.Advance(500ms);
    // Half a second into the shot, and to the left, so that a stored swipe would show as the
    // winner state on the second contestant.
    Swipe(-200);
    world.Advance(3s + ToTheDecision);
    const Ref<SCCharController> second = AtTheTable();
    ASSERT_NE(second, first);
    EXPECT_NE(StateOf(second), SCCharController::WinnerState) << "A swipe during the shot";
    EXPECT_EQ(HandPosition(), hand);
}

TEST_F(ShootCookiesRules, ASwipeWithinTheStartingTapCallsNobodyToJudgment) {
    MakeLevel();
    // The pointer already stands at x = 800 while the press is raised at 500, so this tap spans
    // 300 pixels, well past the limit of 50.
    world.MoveTo({800, 900});
    world.Step();
    // Pressed and let go within one frame, before the hint has called the first contestant.
    InputController::PointerDown.Raise({500, 900});
    InputController::PointerUp.Raise();
    world.Advance(ToTheDecision);
    // Rules out both verdicts: a shot would leave somebody limp, and a pardon would show in the
    // state checked next.
    EXPECT_THAT(Scene::FindAll<SCCharController>(),
                testing::Each(testing::Truly([](const auto& c) { return !IsLimp(c); })));
    EXPECT_NE(StateOf(AtTheTable()), SCCharController::WinnerState);
}

TEST_F(ShootCookiesRules, BrokenAndWholeCookiesComeAboutEquallyOftenWhateverTheirNumbers) {
    SceneObject& contestant = Scene::Create("Contestant");
    SCCharValues values{._cookiesTransform = contestant.AddChild("Cookies")};
    // One broken cookie against four whole ones: a plain pick among the five would come out broken
    // in 0.2 of the draws, far from the expected half.
    values._brokenCookieList.emplace_back(values._cookiesTransform->AddChild("Broken"));
    for (int whole = 0; whole < 4; ++whole)
        values._unbrokenCookieList.emplace_back(values._cookiesTransform->AddChild("Whole"));
    SCCharController& cookies = contestant.Add<SCCharController>(values);

    constexpr int Draws = 4000;
    int broken = 0;
    for (int draw = 0; draw < Draws; ++draw) {
        cookies.ShowCookie();
        broken += cookies.IsBrokenCookie();
        // Counts over all the children, so a cookie left showing from the draw before is noticed
        // as well.
        const auto shown = std::ranges::count_if(values._cookiesTransform->Children(),
                                                 [](const Ref<SceneObject>& cookie) { return cookie->IsActiveSelf(); });
        ASSERT_EQ(shown, 1);
        ASSERT_EQ(values._brokenCookieList[0]->IsActiveSelf(), cookies.IsBrokenCookie());
    }
    // For a fair draw the share strays by about sqrt(0.25 / 4000) = 0.008, so a margin of 0.03 is
    // nearly four times that and chance alone rarely fails the test.
    EXPECT_NEAR(static_cast<double>(broken) / Draws, 0.5, 0.03);
}

} // namespace
