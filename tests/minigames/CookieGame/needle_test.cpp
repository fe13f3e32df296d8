/*
 * Plays the cookie game's needle with raised pointer events and a clock moved by hand, in a scene
 * built in code, then reads back the needle's place, the ended flag, the warning's alpha and the
 * level end's success. The tests set the waypoint, switch the controller on and spend a first
 * press of three seconds on the laying of the cookie; only the presses after that move the needle.
 * The spacing of the outline decides what ends a long press: ten metres leave time to crack the
 * cookie, thirty centimetres let the shape be finished first.
 */
#include "art/widgets.hpp"
#include "game/input/haptic_controller.hpp"
#include "game/input/input_controller.hpp"
#include "game/tutorials/tutorial_controller.hpp"
#include "game/ui/in_game_panel.hpp"
#include "minigames/CookieGame/cookie_screens_template.hpp"
#include "minigames/CookieGame/needle_controller.hpp"
#include "support/world.hpp"

using namespace Game;
using namespace Game::Minigames::CookieGame::Scripts;

namespace {

/// A needle over an outline of three points ten metres apart, too far to reach the end, a cookie to lay on the
/// plate, the cookie game's display, and a level end that only notes that it was asked for.
class Needle : public WorldTest {
protected:
    explicit Needle(float spacing = 10) {
        Scene::Instantiate([this, spacing](SceneObject& root) {
            root.Add<HapticController>();
            root.Add<TutorialController>();
            InGamePanelSlots slots;
            AddCookieGameDisplay(Widgets::AddCanvas(root, "Display", 0), slots);
            SceneObject& ending = root.AddChild("LevelEnd");
            ending.SetActive(false);
            levelEnd = ending.Add<VictimLevelEndController>();
            SceneObject& outline = root.AddChild("Outline");
            std::vector<Ref<NeedleWaypoint>> points;
            // The default spacing puts the points at x 0, 10 and 20; a spacing of 0.3 puts them at
            // 0, 0.3 and 0.6.
            for (int index = 0; index < 3; ++index)
                points.push_back(outline.AddChild("Waypoint", {.at = {spacing * static_cast<float>(index), 0, 0}})
                                     .Add<NeedleWaypoint>());
            // A second pass, because a point is wired to the one after it as well as the one
            // before, so all of them must exist first.
            for (std::size_t index = 0; index < points.size(); ++index)
                Wire(*points[index],
                     NeedleWaypointValues{index > 0 ? points[index - 1] : nullptr,
                                          index < 2 ? points[index + 1] : nullptr, index == 2, outline});
            first = points.front();
            needle = root.AddChild("Needle");
            SceneObject& vibration = needle->AddChild("Vibration");
            SceneObject& cameras = root.AddChild("Cameras");
            controller = root.AddChild("NeedleController")
                             .Add<NeedleController>(NeedleValues{
                                 ._needleTransform = needle,
                                 ._needleParticle = needle->AddChild("Particle"),
                                 ._vibrationTransform = vibration,
                                 ._cookie = root.AddChild("Cookie", {.at = {0, 1, -1}}),
                                 ._cookieTransform = root.AddChild("Plate"),
                                 ._vCamNormal = cameras.Add<VirtualCamera>(),
                                 ._vCamDefeat = cameras.Add<VirtualCamera>(),
                                 ._needleHand = vibration.AddChild("Hand"),
                             });
            // Off until a test has given it a waypoint, so that no test starts with a needle that
            // has nowhere to go.
            controller->SetEnabled(false);
        });
        world.Step();
    }

    // The extra step after the release lets a frame pass with the finger up before the caller
    // looks at the result.
    void Hold(World::Duration time) {
        InputController::PointerDown.Raise({});
        world.Advance(time);
        InputController::PointerUp.Raise();
        world.Step();
    }

    static float WarningAlpha() { return Scene::FindNamed("PressWarning")->Get<Image>()->Color().a; }

    Ref<NeedleWaypoint> first;
    Ref<SceneObject> needle;
    Ref<NeedleController> controller;
    Ref<VictimLevelEndController> levelEnd;
};

/// The same outline with its points thirty centimetres apart, so that one short press finishes it.
class ShortOutline : public Needle {
protected:
    ShortOutline() : Needle(0.3f) {}
};

TEST_F(Needle, APressWhileTheCookieIsLaidOnThePlateNeitherMovesNorCracksIt) {
    controller->SetWaypoint(first);
    controller->SetEnabled(true);
    // Longer than the 2.6 seconds within which a press that counts must crack the cookie, so a
    // press wrongly counted here would show.
    Hold(3s);
    EXPECT_FALSE(controller->IsGameEnded());
    EXPECT_EQ(needle->Position(), first->Object().Position());

    Hold(0.3s);
    EXPECT_FALSE(controller->IsGameEnded());
    EXPECT_GT(needle->Position().x, 0.5f);
}

TEST_F(Needle, StopsWhereTheFingerLiftsAndWaitsThereUncracked) {
    controller->SetWaypoint(first);
    controller->SetEnabled(true);
    Hold(3s);
    Hold(0.3s);
    const Vec3 lifted = needle->Position();
    ASSERT_GT(lifted.x, 0.5f);
    world.Advance(5s);
    EXPECT_EQ(needle->Position().x, lifted.x) << "the needle went on after the finger lifted";
    EXPECT_FALSE(controller->IsGameEnded());
}

TEST_F(Needle, APressShorterThanEveryLimitNeverCracksTheCookieAndOneLongerThanAnyAlwaysDoes) {
    controller->SetWaypoint(first);
    controller->SetEnabled(true);
    Hold(3s);
    // Twelve presses make 5.4 seconds of holding, far beyond what one unbroken press survives, so
    // the time held must start afresh with each press.
    for (int press = 0; press < 12; ++press) {
        Hold(0.45s);
        ASSERT_FALSE(controller->IsGameEnded()) << "press " << press;
    }
    EXPECT_GT(needle->Position().x, 10) << "the needle went on past the first point";

    InputController::PointerDown.Raise({});
    const double pressed = Time::Now();
    ASSERT_TRUE(world.AdvanceUntil([&] { return controller->IsGameEnded(); }, 2.6s));
    EXPECT_GE(Time::Now() - pressed, 0.5);
    EXPECT_FALSE(controller->NeedleCanMove);
}

TEST_F(ShortOutline, APressThatFinishesTheShapeTakesTheWarningDownThoughTheFingerStaysDown) {
    controller->SetWaypoint(first);
    controller->SetEnabled(true);
    Hold(3s);

    InputController::PointerDown.Raise({});
    world.Advance(0.1s);
    EXPECT_GT(WarningAlpha(), 0) << "the warning grows while the needle is held";
    ASSERT_TRUE(world.AdvanceUntil([&] { return controller->IsGameEnded(); }, 0.5s));
    // A cracked cookie ends the game too; only the success tells the two endings apart.
    EXPECT_TRUE(levelEnd->IsSuccess());
    // PointerUp is never raised in this test, so the warning cannot owe its disappearance to a
    // lifted finger.
    world.Advance(1s);
    EXPECT_EQ(WarningAlpha(), 0);
}

} // namespace
