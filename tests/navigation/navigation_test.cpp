#include "core/zep_log.hpp"
#include "engine/time/time.hpp"
#include "navigation/demo_screens.hpp"
#include "navigation/navigation_rig.hpp"
#include "support/world.hpp"

#include <ranges>

using namespace ZephyrNavigation;
using namespace ZephyrNavigation::Demo;
using enum NavigationType;
using testing::ElementsAre;

namespace {

class OtherPopup : public PopupView {};

class Navigation : public WorldTest {
protected:
    Navigation() {
        Scene::Instantiate([this](SceneObject& root) {
            rig = BuildNavigationRig(root, {._panelBlackListDictionary = {{"Game", {"B"}}}, ._noDuplicateList = {"B"}});
            rig.AddScreen<MyPanel>("Menu");
            rig.AddScreen<PanelView>("Game");
            rig.AddScreen<MyOverlay>("Note");
            rig.AddScreen<OverlayView>("LoadingOverlay");
            rig.AddScreen<MyPopup>("A");
            rig.AddScreen<OtherPopup>("B");
            rig.AddScreen<MyAsyncPopup>("Async");
        });
        world.Step();
    }

    static bool IsDimmed() { return static_cast<bool>(Scene::FindNamed("Dimmer")); }
    Action Note(const std::string& text) {
        return {world, [this, text] { events.push_back(text); }};
    }

    auto Noting(const std::string& text) {
        return [this, text](const auto&...) { events.push_back(text); };
    }

    /// Writes down the events of a manager and of some of its screens.
    void Listen(ContentManagerBase& manager, std::initializer_list<Ref<ContentBase>> screens) {
        manager.Opening.Add(world, Noting("opening"));
        manager.ActiveViewChanged.Add(world, Noting("active view changed"));
        manager.Opened.Add(world, Noting("opened"));
        manager.Closing.Add(world, Noting("closing"));
        manager.Closed.Add(world, Noting("closed"));
        for (const Ref<ContentBase>& screen : screens) {
            screen->Opening.Add(world, Noting("screen opening"));
            screen->Opened.Add(world, Noting("screen opened"));
            screen->Closed.Add(world, Noting("screen closed"));
        }
    }

    NavigationRig rig;
    std::vector<std::string> events;
};

TEST_F(Navigation, AnOverlayReportsInOrderAndOnceEvenWhileGameTimeIsStopped) {
    Time::SetScale(0);
    Listen(*rig.overlays, {rig.overlays->GetOverlayView("Note")});
    OverlayParams request{"Note", false, true, true};
    request.OpenCallback = Note("open callback");
    request.CloseCallback = {world, Note("close callback")};
    Nav::Overlay()->Open(request);
    EXPECT_THAT(events, ElementsAre("opening", "active view changed", "screen opening"));
    world.Advance(1s);
    Nav::Overlay()->Close();
    Nav::Overlay()->Close();
    world.Advance(1s);
    EXPECT_THAT(events,
                ElementsAre("opening", "active view changed", "screen opening", "screen opened", "opened",
                            "open callback", "closing", "closing", "screen closed", "closed", "close callback"));
}

TEST_F(Navigation, APanelChangeClosesAtOnceOpensAStepLaterAndNeverReportsOpened) {
    Listen(*rig.panels, {rig.panels->GetPanelView("Menu"), rig.panels->GetPanelView("Game")});
    Nav::Panel()->Open("Game");
    events.clear();
    PanelParams request{"Menu"};
    request.OpenCallback = Note("open callback");
    Nav::Panel()->ChangePanel(request);
    EXPECT_THAT(events, ElementsAre("closing", "screen closed", "closed"));
    world.Step(World::Duration{Time::FixedStep * 0.9});
    EXPECT_FALSE(Nav::Panel()->ActiveView());
    world.Step(World::Duration{Time::FixedStep * 0.2});
    world.Advance(1s);
    EXPECT_THAT(events,
                ElementsAre("closing", "screen closed", "closed", "opening", "active view changed", "screen opening"));
}

TEST_F(Navigation, APanelChangeLeavesAGapAndNoSubscriptions) {
    const auto menu = Nav::Panel()->Open("Menu");
    for (const char* type : {"Game", "Menu", "Game"}) {
        Nav::Panel()->ChangePanel(type);
        EXPECT_FALSE(Nav::Panel()->ActiveView());
        world.Advance(100ms);
        EXPECT_TRUE(Nav::Panel()->CompareActiveContentType(type));
    }
    EXPECT_EQ(menu->Opened.HandlerCount(), 0);
}

TEST_F(Navigation, AChangeToAPanelThatDoesNotExistKeepsTheActiveOne) {
    Nav::Panel()->Open("Menu");
    Nav::Panel()->ChangePanel("Undefined");
    world.Advance(100ms);
    EXPECT_TRUE(Nav::Panel()->CompareActiveContentType("Menu"));
}

TEST_F(Navigation, ACoveredOverlayTakesOverAgain) {
    Nav::Overlay()->Open(LoadingOverlayParams{false});
    Nav::Overlay()->Open(OverlayParams{"Note", false, true, true});
    Nav::Overlay()->Close();
    world.Advance(1s);
    EXPECT_TRUE(Nav::Overlay()->CompareActiveContentType("LoadingOverlay"));
    EXPECT_TRUE(IsDimmed());
    Nav::Overlay()->Close();
    EXPECT_FALSE(IsDimmed());
}

TEST_F(Navigation, TheWaitingListKeepsItsRules) {
    struct Case {
        const char* panel;
        std::vector<PopupParams> requests;
        std::string shown;
    };
    const Case cases[] = {
        {"Menu", {{"A", Queue}, {"B", Queue}}, "AB"},
        {"Menu", {{"A", Queue}, {"B", Stack}}, "BA"},
        {"Menu", {{"B", Queue}, {"B", Queue}, {"A", Queue}, {"A", Queue}}, "BAA"},
        {"Menu", {{"Undefined", Queue}, {"A", Queue}}, "A"},
        {"Game", {{"B", Queue, true}}, "B"},
        {"Game", {{"B", Queue}}, ""},
        {"Menu", {}, "B"},
    };
    std::string shown;
    rig.popups->Opened.Add(world, [&](const std::string& type) {
        shown += type;
        Nav::Popup()->Close();
    });
    for (const Case& row : cases) {
        shown.clear();
        Nav::Panel()->ChangePanel(row.panel);
        world.Advance(100ms);
        for (const auto& request : row.requests)
            Nav::Popup()->Register(request);
        world.Advance(3s);
        EXPECT_EQ(shown, row.shown);
        EXPECT_FALSE(IsDimmed());
    }
}

TEST_F(Navigation, AnAsyncPopupShowsOnlyIfReadyBeforeItsDeadline) {
    for (const bool isReady : {false, true}) {
        Nav::Popup()->Register(AsyncPopupParams{{"Async", Queue}, 2});
        world.Advance(1s);
        EXPECT_TRUE(Nav::Overlay()->ActiveView());
        if (isReady)
            Nav::Popup()->GetDefinition<MyAsyncPopup>()->MarkInitialized();
        world.Advance(2s);
        EXPECT_FALSE(Nav::Overlay()->ActiveView());
        EXPECT_EQ(static_cast<bool>(Scene::FindNamed("Async")), isReady);
        EXPECT_EQ(IsDimmed(), isReady);
    }
}

TEST_F(Navigation, AVerboseRunLogsEachStepOfTheManagersAtDebug) {
    const auto debugLines = [this] {
        std::vector<std::string> lines;
        for (const std::string& line : world.Logged(Log::Channel::Warning)) {
            if (line.starts_with("[DEBUG] "))
                lines.push_back(line);
        }
        return lines;
    };
    ZephyrLog::ZepLog::IsDebugModeOn = false;
    Nav::Panel()->Open("Menu");
    Nav::Panel()->Close();
    Nav::Popup()->Register("A", Queue);
    world.Advance(1s);
    Nav::Popup()->CloseNow();
    world.Advance(1s);
    EXPECT_THAT(debugLines(), testing::IsEmpty()) << "hidden without --verbose";

    struct Step {
        std::function<void()> act;
        std::vector<std::string> logged;
    };
    const Step steps[] = {
        {[] { Nav::Panel()->Open("Menu"); }, {"[PanelManager] : Opening Panel: Menu"}},
        {[] { Nav::Panel()->ChangePanel("Game"); },
         {"[PanelManager] : Changing Panel To: Game", "[PanelManager] : Closing Panel: Menu",
          "[PanelManager] : Panel Closed: Menu", "[PanelManager] : Opening Panel: Game"}},
        {[] { Nav::Panel()->ChangePanel("Game"); }, {}},
        {[] { Nav::Panel()->Close(); },
         {"[PanelManager] : Closing Panel: Game", "[PanelManager] : Panel Closed: Game"}},
        {[] { Nav::Overlay()->Open("Note"); }, {"[OverlayManager] : Opening Overlay: Note"}},
        {[] { Nav::Overlay()->Close(); },
         {"[OverlayManager] : Closing Overlay: Note", "[OverlayManager] : Overlay Closed: Note"}},
        {[] { Nav::Popup()->Register("A", Queue); }, {"[PopupManager] : REGISTER POPUP: PopupParams"}},
        {[] { Nav::Popup()->Close(); }, {"[PopupManager] : Closing..."}},
        {[] { Nav::Popup()->Restore("A"); }, {"[PopupManager] : REGISTER POPUP FOR RESTORE: PopupParams"}},
        {[] { Nav::Popup()->CloseNow("A"); }, {"[PopupManager] : Closing Now!"}},
        {[] { Nav::Popup()->Register(AsyncPopupParams{{"Async", Queue}, 5}); },
         {"[PopupManager] : REGISTER POPUP: AsyncPopupParams", "[OverlayManager] : Opening Overlay: LoadingOverlay"}},
    };
    ZephyrLog::ZepLog::IsDebugModeOn = true;
    for (const Step& step : steps) {
        const std::size_t before = debugLines().size();
        step.act();
        world.Advance(1s);
        std::vector<std::string> logged;
        for (const std::string& line : debugLines() | std::views::drop(before))
            logged.push_back(line.substr(std::string_view{"[DEBUG] "}.size()));
        EXPECT_EQ(logged, step.logged);
    }
    ZephyrLog::ZepLog::IsDebugModeOn = false;
}

} // namespace
