/*
 * Brings up the game manager, analytics and attribution in one scene against a loopback tracker.
 * Start scripts the handshake and then runs 200 ms with the network unreachable, so the handshake
 * stays pending until Connect restores the network and waits for initialisation. A test can
 * therefore look at what is reported before and after the tracker has answered.
 */
#pragma once

#include "services/analytics/zep_analytics_controller.hpp"
#include "services/attribution/zep_gm_apps_flyer_controller.hpp"
#include "services/gm/zep_gm.hpp"
#include "services/gm/zep_gm_controller.hpp"
#include "support/journal_watcher.hpp"
#include "support/temporary_folder.hpp"
#include "support/test_tracker.hpp"
#include "support/world.hpp"

/// The services that report to the vendors' SDKs, with a tracker that accepts everything. It starts offline.
class ReportingTest : public testing::Test {
protected:
    static constexpr const char* DeveloperKey = "k3yOfTwentyTwoLetters0";

    /// Launches the services with these remote settings waiting at the tracker.
    void Start(const nlohmann::json& settings = nlohmann::json::object()) {
        tracker.SetHandshake({{"playerId", 42}, {"abTestId", 7}, {"abTestGroup", 2}, {"settings", settings}});
        world.UseLoopbackNetwork();
        world.SetReachability(Engine::Network::Reachability::NotReachable);
        Engine::Scene::Instantiate([this](Engine::SceneObject& root) {
            ZephyrGames::AddGameManager(root,
                                        {.trackerUrl = tracker.Url(), .caFile = tracker.AuthorityFile(), .gameId = 1});
            ZephyrAnalytics::AddAnalytics(root);
            ZephyrGMAppsFlyer::AddAttribution(root, {.DevToken = DeveloperKey});
        });
        world.Advance(200ms);
    }

    void Connect() {
        world.SetReachability(Engine::Network::Reachability::LocalArea);
        ASSERT_TRUE(world.AdvanceUntil(&ZephyrGM::ZepGm::IsInitialized));
        world.Advance(200ms);
    }

    // Stands before world because world's initialiser reads folder.Path() and members are built in
    // declaration order. Destruction runs the other way, so the folder outlives the world.
    TemporaryFolder folder;
    JournalWatcher journal;
    TestTracker tracker;
    World world{{.identifier = "com.example.test", .dataFolder = folder.Path()}};
};
