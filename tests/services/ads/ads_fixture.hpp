#pragma once

#include "engine/ui/ui_query.hpp"
#include "engine/ui/ui_rect.hpp"
#include "sdk/ad_mediation/house_ad_network.hpp"
#include "sdk/ad_mediation/house_ad_templates.hpp"
#include "services/ads/zep_ad_controller.hpp"
#include "services/gm/zep_gm_controller.hpp"
#include "support/world.hpp"

/// A launched game with the ad facade on the house ads, whose units are named for their formats.
class AdsFixture : public testing::Test {
protected:
    static constexpr const char* Bundle = "com.example.test";

    /// The start hooks run with the next frame.
    void AddAds(ZephyrAd::AdUnit unit = {"banner", "interstitial", "video"}, const std::string& bundle = Bundle) {
        const ZephyrAd::PlatformSettings table{.Android = {{ZephyrAd::AdEnvironment::Production, std::move(unit)}}};
        Engine::Scene::Instantiate([&](Engine::SceneObject& root) { ZephyrAd::AddAds(root, {{{bundle, table}}}); });
    }

    /// Its tracker cannot be reached, so the remote settings are the stored ones.
    static void AddGameManager() {
        Engine::Scene::Instantiate([](Engine::SceneObject& root) {
            ZephyrGames::AddGameManager(root, {.trackerUrl = "https://127.0.0.1:1/tracker",
                                               .gameId = 1,
                                               .storeAddress = "https://store.example/game"});
        });
    }

    void StartWithAdsLoaded() {
        AddAds();
        ASSERT_TRUE(world.AdvanceUntil([] { return Ads().IsBannerReady(); }));
    }

    static ZephyrAd::ZepAdController& Ads() { return *ZephyrAd::ZepAdController::Instance(); }
    static bool IsOnScreen(std::string_view name) { return static_cast<bool>(Engine::Scene::FindNamed(name)); }

    void Tap(const Engine::SceneObject& button) {
        ASSERT_TRUE(Engine::UiQuery::IsReachable(button)) << button.Name();
        world.Tap(Engine::Vec2{button.Position()});
    }

    /// Waits for the button to appear.
    void Tap(std::string_view name) {
        ASSERT_TRUE(world.AdvanceUntil([&] { return IsOnScreen(name); }, 10s)) << name;
        Tap(*Engine::Scene::FindNamed(name));
    }

    World world{{.identifier = Bundle, .version = "1.0"}};
};
