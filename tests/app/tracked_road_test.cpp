#include "engine/application.hpp"
#include "engine/platform/preferences.hpp"
#include "game/flow/game_controller.hpp"
#include "game/flow/in_game_controller.hpp"
#include "game/flow/player_data.hpp"
#include "playtest/headless_game.hpp"
#include "playtest/tour.hpp"
#include "sdk/ad_mediation/mo_pub.hpp"
#include "support/temporary_folder.hpp"
#include "support/test_tracker.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

using namespace Engine;
using Json = nlohmann::json;
using namespace std::chrono_literals;

namespace {

/// Long enough for a side choice or two, a guard level, second chances and several session reports.
constexpr int RoadLevels = 12;

/// What the game itself saw of a road, to be set against what the tracker was told.
struct Tally {
    /// By the player's level, which a second chance starts again.
    std::map<int, int> startsByLevel;
    /// Real time while the game was not paused, from the opening of the start-up gate, as the session clock counts.
    double playedSeconds = 0;
    bool isGateOpen = false;
    /// Each ends a stretch of the session clock, which rounds it to whole seconds.
    int pauses = 0;
    /// By network and format, as the tracker aggregates them.
    std::map<std::string, int> impressions;
};

class Witness : public Tracked {
public:
    Witness() {
        Game::InGameController::GameStarted.Add(
            this, [this] { ++tally.startsByLevel[Game::PlayerData::Instance().PlayerLevel()]; });
        Game::GameController::Initialized.Add(this, [this](bool isInitialized) { tally.isGateOpen = isInitialized; });
        Application::Ticked.Add(this, [this](float seconds) {
            if (tally.isGateOpen && !Application::IsPaused())
                tally.playedSeconds += seconds;
            if (!std::exchange(_wasPaused, Application::IsPaused()) && _wasPaused)
                ++tally.pauses;
        });
        Sdk::MoPub::ImpressionTracked.Add(this, [this](Sdk::AdUnitId, const Sdk::ImpressionRecord& record) {
            ++tally.impressions[record.NetworkName + "_" + record.AdUnitFormat];
        });
        // The wrapper also counts each watch by its format alone, under no network.
        Sdk::MoPub::Banner.Loaded.Add(this, [this](Sdk::AdUnitId, float) { ++tally.impressions["NaN_Banner"]; });
        Sdk::MoPub::Interstitial.Shown.Add(this, [this](Sdk::AdUnitId) { ++tally.impressions["NaN_Fullscreen"]; });
        Sdk::MoPub::Rewarded.Shown.Add(this, [this](Sdk::AdUnitId) { ++tally.impressions["NaN_Rewarded Video"]; });
    }

    Tally tally;

private:
    bool _wasPaused = false;
};

class TrackedRoad : public testing::Test {
protected:
    TrackedRoad() {
        // As the operator's remote settings would have it: an interstitial at every level's end.
        tracker.SetHandshake({{"settings", {{"postponeInterstitialsOnFirstSession", 0}, {"interstitialCooldown", 0}}}});
    }

    /// The tracker's address and authority, as a private deployment's settings file gives them.
    std::filesystem::path PrivateSettings() {
        const Json settings{{"tracker", {{"url", tracker.Url()}, {"caFile", tracker.AuthorityFile().string()}}}};
        return folder.Write("private.json", settings.dump());
    }

    /// Progress records by step name and result, summed over all uploads.
    std::map<std::string, int> TrackedSteps() const {
        std::map<std::string, int> counts;
        for (const std::string& progress : tracker.Accepted("updatePlayerProgress", "progress")) {
            for (const Json& step : Json::parse(progress))
                counts[fmt::format("{}/{}", step.at("stepName").get<std::string>(), step.at("status").get<int>())] +=
                    step.at("stepCount").get<int>();
        }
        return counts;
    }

    /// Session records by key; a record that was sent again keeps its key.
    std::map<std::string, Json> TrackedSessions() const {
        std::map<std::string, Json> records;
        for (const std::string& data : tracker.Accepted("updateSessionData", "sessionData")) {
            const Json container = Json::parse(data);
            for (const Json& record : container.at("impressionDataList"))
                records[record.at("k").get<std::string>()] = record;
        }
        return records;
    }

    static std::map<std::string, int> ImpressionsOf(const std::map<std::string, Json>& sessions) {
        std::map<std::string, int> counts;
        for (const auto& [key, record] : sessions) {
            const Json impressions = Json::parse(record.at("i").get<std::string>());
            for (const Json& impression : impressions.value("impressionDataList", Json::array()))
                counts[impression.at("n").get<std::string>() + "_" + impression.at("f").get<std::string>()] +=
                    impression.at("c").get<int>();
        }
        return counts;
    }

    std::set<std::string> ConfirmedKeys() const {
        std::set<std::string> keys;
        for (const std::string& joined : tracker.Accepted("updateSessionDataSuccess", "keys")) {
            for (const auto& key : std::views::split(joined, ','))
                keys.emplace(key.begin(), key.end());
        }
        return keys;
    }

    TemporaryFolder folder;
    TestTracker tracker;
};

TEST_F(TrackedRoad, TellsTheTrackerOfEveryLevelSessionAndAdThatWasPlayedThroughAnOutage) {
    Log::SetQuietestPrinted(Log::Channel::Error);
    Witness witness;
    Playtest::HeadlessGame game{{.seed = 3, .settingsFile = PrivateSettings(), .reachesLoopback = true}};
    Playtest::Seat seat{game, 3};
    Playtest::Tour tour{seat};
    const auto play = [&](int levels) {
        return tour.Play(levels) ? "" : fmt::format("stuck after {}", tour.Played().size());
    };
    ASSERT_EQ(play(RoadLevels / 3), "");
    // The tracker is down for a level, and what it refuses is sent again once it is back. It must not be down for
    // long: the records that wait are sent in one form, which its server takes only up to 8 KiB.
    tracker.Answer(TestTracker::EveryPath, TestTracker::Outage);
    ASSERT_EQ(play(1), "");
    tracker.Recover();
    // Losing brings second chances, which are taken, and levels that are played again.
    seat.wantsToWin = false;
    ASSERT_EQ(play(RoadLevels / 3), "");
    seat.wantsToWin = true;
    ASSERT_EQ(play(RoadLevels - 2 * (RoadLevels / 3) - 1), "");

    // The player leaves: the pause reports the session so far. Back in the game, the replies are taken in.
    const Tally seen = witness.tally;
    Application::SetMinimised(true);
    game.StepFrames(3);
    Application::SetMinimised(false);
    game.Advance(2s);

    // Every level that the road moved on from was a success for the tracker, whatever the player's result, and each
    // start that a second chance undid was a failure. The level being played now is not finished.
    std::map<std::string, int> expectedSteps{{"GameStart/1", 1}};
    int retries = 0;
    for (const auto& [level, starts] : seen.startsByLevel) {
        if (level <= RoadLevels)
            expectedSteps[fmt::format("L{:03}/1", level)] = 1;
        if (starts > 1)
            expectedSteps[fmt::format("L{:03}/0", level)] = starts - 1;
        retries += starts - 1;
    }
    EXPECT_EQ(seen.startsByLevel.rbegin()->first, RoadLevels + 1);
    ASSERT_GT(retries, 0);
    EXPECT_EQ(TrackedSteps(), expectedSteps);

    for (const char* path : {"updatePlayerProgress", "updateSessionData"})
        ASSERT_GT(tracker.Received(path).size(), tracker.Accepted(path, "playerId").size())
            << path << " was not refused";
    const std::map<std::string, Json> sessions = TrackedSessions();
    ASSERT_GE(sessions.size(), 2U) << "the interval should have reported more than once";
    int trackedSeconds = 0;
    std::set<std::string> keys;
    for (const auto& [key, record] : sessions) {
        trackedSeconds += record.at("d").get<int>();
        keys.insert(key);
    }
    // Each stretch is rounded on its own: those that ended in a report of the interval, and those that a pause ended.
    const auto stretches = static_cast<double>(sessions.size()) + seen.pauses;
    EXPECT_NEAR(trackedSeconds, seen.playedSeconds, 0.5 * stretches + 1);
    EXPECT_EQ(ConfirmedKeys(), keys);
    // Nothing waits to be sent again.
    EXPECT_EQ(Preferences::GetText("gmSentImpressionData", "{}"), "{}");
    EXPECT_EQ(Preferences::GetText("gmUpdatedSessionDataKeys"), "");
    EXPECT_FALSE(Preferences::HasKey("gmPlayerProgress"));

    ASSERT_GT(seen.impressions.at("NaN_Fullscreen"), 0);
    EXPECT_EQ(ImpressionsOf(sessions), seen.impressions);
    EXPECT_EQ(Log::ExceptionCount(), 0);
}

} // namespace
