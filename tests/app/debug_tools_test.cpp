/*
 * Drives the debug tools as a user would, with key presses and taps on the booted game, and checks
 * what they change. The helpers find rows and buttons by their visible text, so a changed caption
 * breaks the tests that use it. A second fixture repeats the launch with the tools off, to show
 * that the same keys then do nothing.
 */
#include "app/boot_scene.hpp"
#include "engine/application.hpp"
#include "engine/platform/input.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "game/debug/debug_options.hpp"
#include "game/flow/player_data.hpp"
#include "services/analytics/zep_analytics_controller.hpp"
#include "support/temporary_folder.hpp"
#include "support/world.hpp"

using namespace Engine;

namespace {

/// The shipped game, with the debug tools switched on or off.
class DebugTools : public testing::Test {
protected:
    explicit DebugTools(bool isOn = true) : world(Plan(isOn, folder)) { world.StepFrames(5); }

    // Static, because it runs while the world is still being built; the folder is already
    // complete, being declared before the world.
    static LaunchPlan Plan(bool isOn, const TemporaryFolder& folder) {
        App::Settings settings = App::Settings::Load();
        settings.debugPanel = isOn;
        return App::MakeLaunchPlan(settings, folder.Path(), 1);
    }

    void PressKey(Key key) {
        // A posted key is handled in a frame, so each press needs the step that follows.
        Input::Post(key);
        world.Step();
    }

    /// The button of the row that names the option.
    void PressRowButton(const std::string& option, const std::string& caption) {
        const Ref<Label> name = FindLabel(option);
        // A failed assertion here leaves this helper, not the test that called it.
        ASSERT_TRUE(name);
        for (const Ref<Button>& button : Scene::FindAll<Button>()) {
            const Ref<Label> text = button->Object().GetInChildren<Label>();
            // Captions such as + recur from row to row, so the row is told by height: the button
            // must lie less than 20 units above or below the option's name.
            const float rowDistance = std::abs(button->Object().Position().y - name->Object().Position().y);
            if (text && text->Text() == caption && rowDistance < 20) {
                const Vec3 at = button->Object().Position();
                world.Tap({at.x, at.y});
                return;
            }
        }
        FAIL() << "No " << caption << " in the row of " << option;
    }

    // Matches the whole text, not a part of it, and gives the first such label or an empty
    // reference.
    static Ref<Label> FindLabel(const std::string& text) {
        for (const Ref<Label>& label : Scene::FindAll<Label>())
            if (label->Text() == text)
                return label;
        return {};
    }

    TemporaryFolder folder;
    World world;
};

class DebugToolsSwitchedOff : public DebugTools {
protected:
    DebugToolsSwitchedOff() : DebugTools(false) {}
};

TEST_F(DebugTools, F12OpensAListThatReadsAndStepsThePlayersValues) {
    EXPECT_FALSE(Scene::FindNamed("DebugWindow")) << "searches see only what is active";
    PressKey(Key::F12);
    ASSERT_TRUE(Scene::FindNamed("DebugWindow"));
    EXPECT_TRUE(FindLabel("Not Initialized yet.")) << "the player id before any handshake";

    // Read, not assumed, so the test holds for any starting level. From 1 the three presses go 2,
    // 3, 2, which is one above the start.
    const int level = Game::PlayerData::Instance().PlayerLevel();
    PressRowButton("Level", "+");
    PressRowButton("Level", "+");
    PressRowButton("Level", "-");
    EXPECT_EQ(Game::PlayerData::Instance().PlayerLevel(), level + 1);
    // Gives the list a frame to show the new value.
    world.Step();
    EXPECT_TRUE(FindLabel(std::to_string(level + 1)));

    PressKey(Key::F12);
    EXPECT_FALSE(Scene::FindNamed("DebugWindow"));
}

TEST_F(DebugTools, TestEventsCarryTheirTypedParameters) {
    std::vector<std::pair<std::string, nlohmann::ordered_json>> reports;
    ZephyrAnalytics::ZepAnalyticsController::ReportSent.Add(
        world, [&](const std::string& name, std::optional<float>, const nlohmann::ordered_json& parameters) {
            reports.emplace_back(name, parameters);
        });
    PressKey(Key::F12);
    PressRowButton("SendStringAndIntParameter", "RUN");
    PressRowButton("SendOnlyStringParameter", "RUN");

    // Fatal, because the lines below index into the list.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].first, "Test Event 1");
    // An ordered_json object compares its keys in order, so this checks their sequence as well as
    // their values.
    EXPECT_EQ(reports[0].second, (nlohmann::ordered_json{{"TestKey1", "TestValue1"}, {"TestKey2", 33}}));
    // The comparison above would also accept 33.0, since the JSON library compares numbers by
    // value across types.
    EXPECT_TRUE(reports[0].second["TestKey2"].is_number_integer());
    EXPECT_EQ(reports[1].first, "Test Event 2");
    EXPECT_EQ(reports[1].second, (nlohmann::ordered_json{{"TestKey1", "TestValue1"}, {"TestKey2", "TestValue2"}}));
}

TEST_F(DebugTools, TheRecordingCursorReplacesTheSystemOneUntilSpace) {
    // With the tools on, the system cursor is hidden from the start. L and then Space bring it
    // back, and another Space hides it again.
    EXPECT_FALSE(world.Recorded().isCursorVisible);
    PressKey(Key::L);
    PressKey(Key::Space);
    EXPECT_TRUE(world.Recorded().isCursorVisible);
    PressKey(Key::Space);
    EXPECT_FALSE(world.Recorded().isCursorVisible);
}

TEST_F(DebugTools, AClearedStoreStaysClearThroughTheQuitThatFollows) {
    // Changes values first, so that there is something the quit could write back.
    Game::PlayerData::Instance().SetPlayerLevel(7);
    Game::PlayerData::Instance().SetCurrencyAmount(250);
    DebugOptions::Current().ClearPlayerPrefs();
    EXPECT_TRUE(Application::IsQuitRequested());
    // What the game does as it quits must not write the changed values back.
    Scene::NotifyQuit();
    for (const char* key : {"PlayerLevel", "CurrencyAmount", "IsOnGuardLevel"})
        EXPECT_FALSE(Preferences::HasKey(key)) << key;
}

TEST_F(DebugToolsSwitchedOff, F12DoesNothingAndTheSystemCursorStays) {
    // The same key opens the window in the other fixture.
    PressKey(Key::F12);
    EXPECT_FALSE(Scene::FindNamed("DebugWindow"));
    EXPECT_FALSE(Scene::FindNamed("DebugTools"));
    EXPECT_TRUE(world.Recorded().isCursorVisible);
    // The options object still answers with the tools off; only the window and its keys are gone.
    EXPECT_EQ(DebugOptions::Current().PlayerId(), "Not Initialized yet.");
}

} // namespace
