#pragma once

#include "services/gm/zep_gm.hpp"
#include "services/gm/zep_gm_controller.hpp"
#include "services/gm/zep_gm_live_tune.hpp"
#include "services/gm/zep_gm_player_progress.hpp"
#include "services/gm/zep_gm_reporting.hpp"

#include "support/test_tracker.hpp"
#include "support/world.hpp"

/// A world with every logger on, and a tracker for it. Until `Boot`, a test may fill the store and script the tracker.
struct ClientRig {
    static constexpr auto Secret = "hunter2-tracker-secret";

    explicit ClientRig(const std::filesystem::path& dataFolder = {})
        : world({.identifier = "com.example.game", .version = "1.4.3", .dataFolder = dataFolder}) {
        ZephyrLog::ZepLog::IsDebugModeOn = true;
        world.UseLoopbackNetwork();
    }

    void Boot() {
        Engine::Scene::Instantiate([this](Engine::SceneObject& root) { ZephyrGames::AddGameManager(root, setup); });
    }

    /// Boots, and runs up to the frame in which the gate opens.
    void Start() {
        Boot();
        ASSERT_TRUE(world.AdvanceUntil(&ZephyrGM::ZepGmControllerBase::IsInitialized, 0.2s));
    }

    void GoOffline() { world.SetReachability(Engine::Network::Reachability::NotReachable); }
    void GoOnline() { world.SetReachability(Engine::Network::Reachability::LocalArea); }

    /// Runs up to the end of the frame that sends a request to `path`. Its reply comes in the next.
    void AdvanceUntilSent(const std::string& path) {
        const std::size_t earlier = world.Recorded().requests.size();
        ASSERT_TRUE(world.AdvanceUntil([&] {
            const auto& requests = world.Recorded().requests;
            return std::any_of(requests.begin() + std::ptrdiff_t(earlier), requests.end(),
                               [&](const auto& request) { return request.url.ends_with('/' + path); });
        })) << path;
    }

    void PlayLevel(World::Duration length, int status) {
        ZephyrGM::ZepGm::PlayerProgress()->StartProgress();
        world.Advance(length);
        ZephyrGM::ZepGm::PlayerProgress()->StopProgress(status);
    }

    std::string WholeLog() const {
        using enum Engine::Log::Channel;
        std::string log;
        for (const auto channel : {Info, Warning, Error}) {
            for (const std::string& line : world.Logged(channel))
                log += line + '\n';
        }
        return log;
    }

    TestTracker tracker;
    World world;
    ZephyrGames::GameManagerSetup setup{
        .trackerUrl = tracker.Url(), .caFile = tracker.AuthorityFile(), .gameId = 7, .secretKey = Secret};
};

class ClientTest : public testing::Test, protected ClientRig {};

/// Texts that are no usable reply and no usable stored record.
inline std::vector<std::string> Rubbish() {
    return {"",
            "OK",
            "null",
            "[1,2]",
            "<html>\xff\xfe</html>",
            "{\"ServerReturnCode\":\"\xc3\x28\"}",
            R"({"ServerReturnCode":1e999})",
            R"({"ServerReturnCode":0,"playerId":1)",
            std::string(200'000, '['),
            R"({"ServerReturnCode":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}"};
}
