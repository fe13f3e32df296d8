#pragma once

#include "app/boot_scene.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_query.hpp"
#include "engine/ui/ui_rect.hpp"
#include "game/flow/game_controller.hpp"
#include "game/flow/in_game_controller.hpp"
#include "game/flow/player_data.hpp"
#include "game/ui/screens_template.hpp"
#include "navigation/nav.hpp"
#include "sdk/ad_mediation/house_ad_templates.hpp"
#include "services/ads/zep_ad_controller.hpp"
#include "support/temporary_folder.hpp"
#include "support/world.hpp"

#include <nlohmann/json.hpp>

/// The shipped game on small levels of the tests' own, which stand in for the real ones.
namespace GameFlowTests {

using namespace Engine;
using namespace Game;

/// Ends by itself a moment after it starts, won or lost, unless it is told to wait.
class TestLevel : public LevelBehaviour {
public:
    static constexpr float PlaySeconds = 0.25f;

    /// None: it waits for the test.
    std::optional<bool> outcome = true;
    /// Run at its start, before the end is set in motion.
    std::function<void(TestLevel&)> onStart;

    /// Told when a level object goes, in whatever way.
    static inline std::function<void()> onDisposed;

protected:
    void OnStart() override {
        if (onStart)
            onStart(*this);
        if (outcome)
            After(GameSeconds(PlaySeconds), [this] { Complete(*outcome); });
    }
    void OnDisable() override {
        if (onDisposed)
            onDisposed();
    }
};

/// Makes "Levels/Level_<key>" a test level.
inline void RegisterTestLevel(const std::string& key, std::optional<bool> outcome,
                              std::function<void(TestLevel&)> onStart = {}) {
    Resources::Register("Levels/Level_" + key, [=](SceneObject& root) {
        TestLevel& level = root.Add<TestLevel>();
        level.outcome = outcome;
        level.onStart = onStart;
    });
}

/// The shipped boot scene on a data folder of its own. The road is set by remote settings as if the operator had sent
/// them and they had been cached; the stats start as if they had been stored. Remote settings are read once a process,
/// so a test launches once, and a restart takes a second process.
class GameFlow : public testing::Test {
protected:
    using Stats = std::vector<std::pair<std::string, std::int64_t>>;

    /// Interstitials stay away, so that nothing but the test's own videos pauses the game.
    static nlohmann::json QuietSettings(nlohmann::json road) {
        road["postponeInterstitialsOnFirstSession"] = 1'000'000;
        road["interstitialCooldown"] = 1'000'000;
        return road;
    }

    void Launch(const nlohmann::json& road, const Stats& stats = {}) {
        LaunchPlan plan = App::MakeLaunchPlan(App::Settings::Load(), folder.Path(), 1);
        const std::string settings = QuietSettings(road).dump();
        plan.beforeScene.insert(plan.beforeScene.begin(), {Owner::Process(), [settings, stats] {
                                                               Preferences::SetText("settings", settings);
                                                               for (const auto& [key, value] : stats)
                                                                   Preferences::SetInt(key, value);
                                                           }});
        world.emplace(plan);
    }

    ~GameFlow() override {
        TestLevel::onDisposed = {};
        world.reset();
    }

    static PlayerData& Player() { return PlayerData::Instance(); }

    static std::string KeyOf(const Ref<LevelBehaviour>& level) {
        return level ? level->Object().Name().substr(std::string_view{"Level_"}.size()) : "";
    }
    static std::string RunningKey() { return KeyOf(InGameController::Instance()->CurrentLevel()); }

    /// Waits for a level object other than the one running now, and returns its key.
    std::string AwaitNextLevel() {
        const Ref<LevelBehaviour> before = InGameController::Instance()->CurrentLevel();
        const bool isThere = world->AdvanceUntil([&] {
            const Ref<LevelBehaviour> now = InGameController::Instance()->CurrentLevel();
            return now && now != before;
        });
        EXPECT_TRUE(isThere) << "no next level after " << KeyOf(before);
        return RunningKey();
    }

    bool AwaitPanel(const std::string& type) {
        return world->AdvanceUntil([&] {
            const Ref<PanelView> panel = Nav::Panel()->ActivePanelView();
            return panel && panel->Object().Name() == type;
        });
    }

    /// The named button of the active panel, once the player can press it.
    Ref<SceneObject> AwaitButton(const std::string& name) {
        Ref<SceneObject> found;
        world->AdvanceUntil([&] {
            const Ref<PanelView> panel = Nav::Panel()->ActivePanelView();
            found = panel ? panel->Object().FindChild(name) : Ref<SceneObject>{};
            return found && found->IsActive() && found->Get<Button>()->IsInteractable() && UiQuery::IsReachable(*found);
        });
        return found;
    }

    void TapButton(const std::string& name) {
        const Ref<SceneObject> button = AwaitButton(name);
        ASSERT_TRUE(button) << "no " << name << " to press on " << ActivePanelName();
        world->Tap(button->Get<UiRect>()->WorldBounds().Center());
    }

    /// Waits for a rewarded video to be ready, presses the panel's watch button and sits the video out.
    void WatchVideo() {
        ASSERT_TRUE(world->AdvanceUntil([] { return ZephyrAd::ZepAdController::Instance()->IsRewardedVideoReady(); }));
        TapButton(WatchButtonName);
        CloseVideo(Sdk::HouseAds::FinalCloseName);
    }

    void CloseVideo(const char* closeName) {
        ASSERT_TRUE(world->AdvanceUntil([&] { return static_cast<bool>(Scene::FindNamed(closeName)); }, 30s));
        world->Tap(Scene::FindNamed(closeName)->Get<UiRect>()->WorldBounds().Center());
        ASSERT_TRUE(world->AdvanceUntil([] { return !Application::IsPaused(); }));
    }

    static std::string ActivePanelName() {
        const Ref<PanelView> panel = Nav::Panel()->ActivePanelView();
        return panel ? panel->Object().Name() : "no panel";
    }

    /// Keeps the panels in `openedPanels` as they begin to open, from now on.
    void RecordOpenedPanels() {
        Nav::Panel()->Opening.Add(*world, [this](const std::string& type) { openedPanels.push_back(type); });
    }

    TemporaryFolder folder;
    std::optional<World> world;
    std::vector<std::string> openedPanels;
};

} // namespace GameFlowTests
