/*
 * Opens panels, popups and overlays on a small rig and checks which dialog is in front, what the
 * dim covers, which buttons can be pressed and how the queue moves on. The fixture adds a hud with
 * two buttons that the rig may lift above the dim, and screens that differ in one trait each, such
 * as having no close button or refusing to open. Requests take effect over time, so the tests
 * advance the world after them; where a check follows with no time between, the immediate effect
 * is what is tested.
 */
#include "art/widgets.hpp"
#include "engine/ui/ui_query.hpp"
#include "engine/ui/ui_rect.hpp"
#include "navigation/demo_screens.hpp"
#include "navigation/navigation_rig.hpp"
#include "support/world.hpp"

using namespace ZephyrNavigation;
using namespace ZephyrNavigation::Demo;
using enum NavigationType;
using testing::ElementsAre;
namespace Widgets = Art::Widgets;

namespace {

class Shop : public PopupView {
public:
    void Restore(const std::any& arguments) override {
        PopupView::Restore(arguments);
        // Throws std::bad_any_cast unless the arguments hold an int, so a restore of this screen
        // must pass one.
        page = std::any_cast<int>(arguments);
    }

    int page = 0;
};

/// Finds, as it opens, that it has nothing to show.
template <class View, class Request>
class Shy : public View {
    // The base takes the request first, and the view is then closed before the call that opens it
    // has returned.
    void Open(const std::shared_ptr<Request>& request) override {
        View::Open(request);
        this->Close();
    }
};

// Turned away by its conditions, where the shy ones get as far as opening.
class Unmet : public AsyncPopupView {
    bool CheckRequiredConditions(const AsyncPopupParams*) override { return false; }
};

// Never reports its animations as finished, so a popup that waits for it can be released by the
// event alone.
class AnimatedPanel : public PanelView, public IPanelAnimationsHandler {
    bool IsAnimationsFinished() const override { return false; }
};

class Dialogs : public WorldTest {
protected:
    Dialogs() {
        Scene::Instantiate([this](SceneObject& root) {
            hud = Widgets::AddCanvas(root, "Hud", 0);
            coins = Widgets::AddButton(*hud, "Coins", {{0, -200}, Widgets::ButtonSize, Anchor::Top}).Object();
            gems = Widgets::AddButton(*hud, "Gems", {{0, 200}, Widgets::ButtonSize, Anchor::Bottom}).Object();
            // Shop lists both buttons with the coins first, and Note lists the gems alone; the
            // lifting test depends on this order.
            rig = BuildNavigationRig(root, {._popupsWithTransparentBackground = {"Hint"}},
                                     {{coins, {"Shop"}}, {gems, {"Shop", "Note"}}});
            rig.AddScreen<MyPanel>(CommonContentTypes::MainMenuPanel);
            rig.AddScreen<AnimatedPanel>("Game");
            AddCard(rig.AddScreen<Shop>("Shop"));
            AddCard(rig.AddScreen<MyOverlay>("Note"));
            rig.AddScreen<MyPopup>("Hint");
            rig.AddScreen<Unmet>("Unmet");
            rig.AddScreen<Shy<PopupView, PopupParams>>("ShyPopup");
            rig.AddScreen<Shy<OverlayView, OverlayParams>>("ShyOverlay");
        });
        world.Step();
        dimmer = rig.popups->Object().FindChild("Dimmer");
    }

    // Gives the view a card and a close button. Hint is not passed through here and so has none,
    // which the back button test relies on.
    static void AddCard(DialogView& view) {
        SceneObject& card = Widgets::AddCard(view.Object(), "", {.size = {800, 800}});
        Wire(view, DialogValues{Widgets::AddCloseButton(card)});
    }

    static Vec2 PlaceOf(const SceneObject& object) { return object.Position(); }
    // A dimmer that is switched off counts as 0, whatever alpha it was left with.
    float Dim() const { return dimmer->IsActiveSelf() ? dimmer->Get<Image>()->Color().a : 0; }
    void ShowPopup(const std::string& type) {
        rig.popups->Register(type, Queue);
        world.Advance(1s);
    }
    void ClosePopup() {
        rig.popups->Close();
        world.Advance(1s);
    }

    NavigationRig rig;
    Ref<SceneObject> hud, coins, gems, dimmer;
};

TEST_F(Dialogs, TheBackButtonClosesAPopupOnlyIfItHasACloseButtonAndGoesToTheMenu) {
    rig.panels->Open("Game");
    rig.popups->Open("Shop", Queue);
    Nav::HandleEscapeButton();
    world.Advance(2s);
    EXPECT_FALSE(rig.popups->ActiveView());
    EXPECT_TRUE(rig.panels->CompareActiveContentType(CommonContentTypes::MainMenuPanel));

    ShowPopup("Hint");
    // Hint has no close button, so the press leaves it open.
    Nav::HandleEscapeButton();
    world.Advance(1s);
    EXPECT_TRUE(rig.popups->CompareActiveContentType("Hint"));
}

TEST_F(Dialogs, TheBackButtonQuitsFromTheMenuAtASecondPressWithinASecond) {
    rig.panels->Open(CommonContentTypes::MainMenuPanel);
    Nav::HandleEscapeButton();
    // The second press comes 1 ms too late to quit, but counts as the first of a new pair; the
    // third follows it after 999 ms and quits.
    world.Step(1001ms);
    Nav::HandleEscapeButton();
    EXPECT_FALSE(Application::IsQuitRequested());
    world.Step(999ms);
    Nav::HandleEscapeButton();
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(Dialogs, ACloseButtonWorksOnlyOnceItsDialogHasOpenedAndOnlyInFront) {
    const Ref<DialogView> popup = rig.popups->Open("Shop", Queue);
    const Ref<DialogView> overlay = rig.overlays->Open("Note");
    // Both clicks come in the frame of the opening, so neither may close its dialog; the popup
    // also lies behind the overlay.
    rig.popups->CloseButtonClicked();
    rig.overlays->CloseButtonClicked();
    world.Advance(1s);

    // The two buttons are in the same place.
    const Vec2 button = PlaceOf(overlay->CloseButton->Object());
    world.Tap(button);
    // Comes while the overlay is closing. It must not fall through to the popup's button in the
    // same place, which is why the popup is still expected to be open a second later.
    world.Tap(button);
    world.Advance(1s);
    EXPECT_FALSE(rig.overlays->ActiveView());
    EXPECT_TRUE(UiQuery::IsReachable(popup->CloseButton->Object()));
    world.Tap(button);
    world.Advance(1s);
    EXPECT_FALSE(rig.popups->ActiveView());
    EXPECT_EQ(Dim(), 0);
}

TEST_F(Dialogs, ARestoredPopupGoesFirstAndKeepsItsRequest) {
    // Nothing has been shown yet, so there is no earlier request to bring back.
    EXPECT_FALSE(rig.popups->Restore("Shop", 1));
    int closes = 0;
    PopupParams request{"Shop", Queue};
    request.CloseCallback = {world, [&] { ++closes; }};
    rig.popups->Register(request);
    world.Advance(1s);
    ClosePopup();

    rig.popups->Register("Hint", Stack);
    // Shop is restored after Hint was registered and still comes up ahead of it.
    EXPECT_TRUE(rig.popups->Restore("Shop", 7));
    world.Advance(1s);
    EXPECT_EQ(rig.popups->ActiveView().As<Shop>()->page, 7);
    ClosePopup();
    // One close from the first showing and one from the restored one: the callback came back with
    // the request.
    EXPECT_EQ(closes, 2);
    EXPECT_TRUE(rig.popups->CompareActiveContentType("Hint"));
}

TEST_F(Dialogs, TheFirstObjectListedForTheFrontDialogIsLiftedAboveTheDimWithoutMoving) {
    const std::vector places{PlaceOf(*coins), PlaceOf(*gems)};
    const auto reachable = [&] {
        // Checked at every call, so a button that shifts while it is lifted or put back is noticed
        // at that stage.
        EXPECT_EQ((std::vector{PlaceOf(*coins), PlaceOf(*gems)}), places);
        return std::vector{UiQuery::IsReachable(*coins), UiQuery::IsReachable(*gems)};
    };
    ShowPopup("Shop");
    EXPECT_THAT(reachable(), ElementsAre(true, false));
    rig.overlays->Open("Note");
    world.Advance(1s);
    // The coins go back under the dim although Shop, which lists them, is still open behind.
    EXPECT_THAT(reachable(), ElementsAre(false, true));
    rig.overlays->Close();
    ClosePopup();
    EXPECT_THAT(reachable(), ElementsAre(true, true));
    // Both buttons are back, and nothing that held their places is left behind.
    EXPECT_EQ(hud->ChildCount(), 2);
}

TEST_F(Dialogs, ATransparentPopupClearsTheDimForItselfAloneAndStillBlocksPresses) {
    ShowPopup("Hint");
    EXPECT_EQ(Dim(), 0);
    // No dim is visible, yet the press is still blocked.
    EXPECT_FALSE(UiQuery::IsReachable(*coins));
    rig.popups->Register("Shop", Queue);
    rig.popups->CloseNow();
    // Read before any time passes: the dim returns at once for the next popup in the queue.
    EXPECT_GT(Dim(), 0);
    world.Advance(1s);
    EXPECT_TRUE(rig.popups->CompareActiveContentType("Shop"));
    EXPECT_GT(Dim(), 0);
}

TEST_F(Dialogs, OneThatDeclinesToOpenLeavesTheScreenFree) {
    rig.overlays->Open("ShyOverlay");
    rig.popups->Register("ShyPopup", Queue);
    // Queued behind the shy popup, so it gets its turn only if that one gave up its place.
    rig.popups->Register("Unmet", Queue);
    world.Advance(2s);
    EXPECT_FALSE(rig.overlays->ActiveView());
    EXPECT_FALSE(rig.popups->ActiveView());
    EXPECT_TRUE(rig.popups->IsQueueStackEmpty());
    EXPECT_EQ(Dim(), 0);
}

TEST_F(Dialogs, APopupWaitsForThePanelsAnimations) {
    const auto panel = rig.panels->Open("Game").As<AnimatedPanel>();
    ShowPopup("Shop");
    EXPECT_FALSE(rig.popups->ActiveView());
    // The panel itself still answers that it is not finished, so it is the event that lets the
    // popup through.
    panel->AllAnimationsFinished.Raise(false);
    world.Advance(1s);
    EXPECT_TRUE(rig.popups->ActiveView());
}

} // namespace
