/*
 * Ends levels one after another and checks at which of them the store is asked for a review. A
 * parameterized test covers the schedule under several remote settings; another lets each stage
 * fail in turn: connection, ping, review request and launch. Both judge by the journal of the
 * review service, which is empty when no prompt was tried.
 */
#include "services/rate_us/zep_rate_us_controller.hpp"

#include "core/zep_log.hpp"
#include "sdk/review/review.hpp"
#include "services/analytics/reporting_fixture.hpp"

using namespace testing;
using ZephyrRateUs::ZepRateUsController;
namespace Preferences = Engine::Preferences;
namespace Review = Sdk::Review;

namespace {

class RateUs : public ReportingTest {
protected:
    RateUs() { ZepRateUsController::Initialize(); }

    /// What the store was asked.
    std::vector<std::string> EndLevel() {
        ZepRateUsController::ShowRateUs();
        // Gives the ping and the review calls time to finish before the journal is read.
        world.Advance(300ms);
        return journal.Take(Review::Service);
    }
};

struct Schedule {
    const char* settings;
    std::vector<int> promptedAt;
    int countAtEnd;
};

// Found by GoogleTest through the argument's namespace, so a failing case is shown by its expected
// levels.
void PrintTo(const Schedule& schedule, std::ostream* stream) {
    *stream << PrintToString(schedule.promptedAt);
}

class RateUsSchedule : public RateUs, public WithParamInterface<Schedule> {};

TEST_P(RateUsSchedule, FollowsTheRemoteSettings) {
    Start(nlohmann::json::parse(GetParam().settings));
    Connect();
    std::vector<int> promptedAt;
    for (int level = 1; level <= 8; ++level) {
        if (!EndLevel().empty())
            promptedAt.push_back(level);
    }
    EXPECT_EQ(promptedAt, GetParam().promptedAt);
    EXPECT_EQ(Preferences::GetInt("rateUsTotalTryCount"), GetParam().countAtEnd);
}

// The figures fit a count that rises at each level and restarts after the first prompt. With no
// settings, the prompt at level 2 restarts it, so levels 5 and 8 are counts 3 and 6. An interval
// of 0 means no repeat, and negative numbers act like their positive ones: -6 prompts first at
// level 6, then -1 at each level.
INSTANTIATE_TEST_SUITE_P(, RateUsSchedule,
                         Values(Schedule{"{}", {2, 5, 8}, 6},
                                Schedule{R"({"rateUsInitialThreshold":1,"rateUsInterval":0})", {1}, 7},
                                Schedule{R"({"rateUsInitialThreshold":-6,"rateUsInterval":-1})", {6, 7, 8}, 2},
                                Schedule{R"({"rateUsEnabled":false})", {}, 8}));

TEST_F(RateUs, EachStepThatFailsEndsOnlyItsOwnAttempt) {
    ZephyrLog::ZepLog::IsDebugModeOn = true;
    Start({{"rateUsInitialThreshold", 1}, {"rateUsInterval", 1}});
    EXPECT_THAT(EndLevel(), IsEmpty());
    // The attempt is counted although there was no connection.
    EXPECT_EQ(Preferences::GetInt("rateUsTotalTryCount"), 1);

    Connect();
    world.SetPingResult(Engine::Network::FailedPing);
    EXPECT_THAT(EndLevel(), IsEmpty());
    // A failed ping must not mark the prompt as shown, or the first prompt would be used up
    // unseen.
    EXPECT_FALSE(Preferences::HasKey("zephyrRateUsShown"));

    world.SetPingResult(10);
    // The request is made but answered with NoStore, so no launch follows.
    EXPECT_THAT(EndLevel(), ElementsAre("request"));
    Review::script->requestError = Review::Error::None;
    Review::script->launchError = Review::Error::LaunchFailed;
    EXPECT_THAT(EndLevel(), ElementsAre("request", R"(launch {"ticket":1})"));
    Review::script->launchError = Review::Error::None;
    EXPECT_THAT(EndLevel(), ElementsAre("request", R"(launch {"ticket":2})"));
    EXPECT_THAT(world.Logged(Engine::Log::Channel::Error),
                IsSupersetOf({EndsWith("Ping not successful"), EndsWith("Request Review Info Error: NoStore"),
                              EndsWith("Launch Review Flow Error: LaunchFailed")}));
}

} // namespace
