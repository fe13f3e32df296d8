/*
 * Checks the cookie game's screens on a navigation rig built by hand, without booting the game.
 * The fixture puts the in-game panel and the golden cookie offer on the rig, and the lick meter
 * and defeat overlay on a canvas of their own. The tests then open panels through the navigation,
 * or show things through the cookie UI, and look at which objects are active after some time has
 * passed.
 */
#include "art/widgets.hpp"
#include "game/ui/in_game_panel.hpp"
#include "game/ui/screens_template.hpp"
#include "minigames/CookieGame/cookie_rewarded_panel.hpp"
#include "minigames/CookieGame/cookie_screens_template.hpp"
#include "minigames/CookieGame/ui_cookie_game.hpp"
#include "support/world.hpp"

using namespace Game;
using Game::Minigames::CookieGame::Scripts::UICookieGame;

namespace {

class CookieScreens : public WorldTest {
protected:
    CookieScreens() {
        Scene::Instantiate([this](SceneObject& root) {
            rig = BuildNavigationRig(root);
            rig.AddScreen<PanelView>(GameContentTypes::InGamePanel);
            AddGoldenCookiePanel(rig);
            display = &Widgets::AddCanvas(root, "Display", 0);
            InGamePanelSlots slots;
            AddCookieGameDisplay(*display, slots);
        });
        world.Step();
    }

    static Ref<SceneObject> Part(std::string_view name) { return Scene::FindNamed(name); }
    // A part that can't be found counts as not shown, just like one that is there but inactive.
    static bool IsShown(std::string_view name) { return Part(name) && Part(name)->IsActive(); }
    static bool IsOfferOpen() {
        return Nav::Panel()->GetPanelView(GameContentTypes::GoldenCookiePanel)->Object().IsActive();
    }
    // Makes an action that writes down its text, so that the list tells which answers were given,
    // how often and in what order.
    Action Note(std::string text) {
        return {world, [this, text] { answers.push_back(text); }};
    }

    NavigationRig rig;
    SceneObject* display = nullptr;
    std::vector<std::string> answers;
};

TEST_F(CookieScreens, WhatALevelShowedGoesWithItAndTheDefeatOverlayServesAnyLevel) {
    SceneObject& level = Scene::Instantiate([](SceneObject& root) { root.Add<LevelBehaviour>(); });
    world.Step();
    UICookieGame& ui = *UICookieGame::Instance();
    ui.ShowProgress();
    ui.UpdateLickFill(0.5f);
    ui.PlayDefeatOverlay(0.6f);
    world.Advance(2s);
    EXPECT_TRUE(IsShown("LickMeter"));
    // The overlay is taken to be the last picture under the canvas. It is kept before the level
    // goes, so that the same object can be watched afterwards.
    const Ref<Image> overlay = display->GetAllInChildren<Image>().back();
    EXPECT_GT(overlay->Color().a, 0.3f);

    level.Destroy();
    world.Step();
    EXPECT_FALSE(IsShown("LickMeter"));
    EXPECT_FALSE(overlay->Object().IsActive());
    // The fade of the overlay was under way, and must not bring it back.
    world.Advance(2s);
    EXPECT_FALSE(overlay->Object().IsActive());
    EXPECT_EQ(overlay->Color().a, 0);
}

TEST_F(CookieScreens, TheOfferOpensOnlyForItsOwnRequestAndItsDeclineWaitsForEachOpening) {
    // These parameters name the offer's panel but are not of the offer's own type and carry no
    // answers, so the offer must stay shut.
    Nav::Panel()->ChangePanel(PanelParams{GameContentTypes::GoldenCookiePanel});
    world.Advance(1s);
    EXPECT_FALSE(IsOfferOpen());

    // An offer that is left early, and opened again, waits as long again.
    Nav::Panel()->ChangePanel(GoldenCookiePanelParams{Note("watched"), Note("declined")});
    world.Advance(1s);
    Nav::Panel()->ChangePanel(InGamePanelParams{});
    world.Advance(1s);
    Nav::Panel()->ChangePanel(GoldenCookiePanelParams{Note("watched"), Note("declined")});
    // The decline button is due between 2.5 s and 3.5 s after an opening. Counted from the first
    // opening, 4.5 s have passed by now, so a wait that simply ran on would already show it.
    world.Advance(2.5s);
    EXPECT_TRUE(IsOfferOpen());
    EXPECT_FALSE(IsShown(DeclineButtonName));
    world.Advance(1s);
    ASSERT_TRUE(IsShown(DeclineButtonName));

    Nav::Panel()->ActivePanelView().As<CookieRewardedPanel>()->NoThanksButton();
    world.Advance(1s);
    EXPECT_FALSE(IsOfferOpen());
    EXPECT_EQ(Nav::Panel()->ActivePanelView(), Nav::Panel()->GetPanelView(GameContentTypes::InGamePanel));
    // Neither "watched" nor a second "declined" from the opening that was left early may turn up.
    EXPECT_THAT(answers, testing::ElementsAre("declined"));
}

} // namespace
