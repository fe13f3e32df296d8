/*
 * Drives the connection monitor with a simulated network, whose reachability and ping replies are
 * set on the world. The tests check when the monitor announces a change, when it runs the actions
 * that wait for a connection, and how it judges a ping. Announcements and ping results both reach
 * the heard list through the same callback.
 */
#include "core/internet_connection_controller.hpp"

#include "core/zep_log.hpp"
#include "engine/time/time.hpp"
#include "support/world.hpp"

using namespace Engine;
using namespace testing;
using Monitor = ZephyrUtils::InternetConnectionController;
using enum Network::Reachability;

namespace {

class Connection : public WorldTest {
protected:
    Connection() { ZephyrLog::ZepLog::IsDebugModeOn = true; }

    Callback<bool> Record() {
        return {world, [this](bool value) { heard.push_back(value); }};
    }

    void SwitchTo(Network::Reachability reachability) {
        world.SetReachability(reachability);
        // The monitor notices a change only as time moves on, so the tests rely on this span being
        // long enough.
        world.Advance(1.05s);
    }

    std::vector<bool> heard;
};

TEST_F(Connection, IsAnnouncedOnlyWhenItComesOrGoes) {
    // Stopped game time must not hold up the monitor.
    Time::SetScale(0);
    Monitor::StatusChanged.Add(Record());
    EXPECT_FALSE(Monitor::HasConnection());
    Monitor::Initialize();
    // A repeated call must not announce the connection again.
    Monitor::Initialize();
    EXPECT_THAT(heard, ElementsAre(true));
    // Moving to carrier data is not announced, as there is a connection before and after.
    SwitchTo(CarrierData);
    SwitchTo(NotReachable);
    EXPECT_THAT(heard, ElementsAre(true, false));
    EXPECT_FALSE(Monitor::HasConnection());
    EXPECT_THAT(world.Logged(Log::Channel::Error), IsEmpty());
}

TEST_F(Connection, RunsWaitingActionsOnceAndInOrder) {
    std::string ran;
    world.SetReachability(NotReachable);
    Monitor::Initialize();
    for (const char name : {'a', 'b'})
        Monitor::DoAfterConnectionAvailable({world, [&, name] { ran += name; }});
    SwitchTo(NotReachable);
    EXPECT_EQ(ran, "");
    // Losing the connection and regaining it shows that the actions were dropped once run.
    for (const auto reachability : {LocalArea, NotReachable, LocalArea})
        SwitchTo(reachability);
    // No time passes before the check: with a connection already there, the action runs within the
    // call.
    Monitor::DoAfterConnectionAvailable({world, [&] { ran += 'c'; }});
    EXPECT_EQ(ran, "abc");
}

TEST_F(Connection, IsGoodOnlyIfThePingIsAnsweredInTime) {
    Monitor::PingTarget = "192.0.2.1";
    // Each probe starts while the timer of the one before is still pending.
    for (const auto reply : std::initializer_list<std::optional<int>>{100, std::nullopt, 101, -1, 0}) {
        world.SetPingResult(reply);
        const auto answers = heard.size();
        Monitor::PingGoogle(Record());
        ASSERT_TRUE(world.AdvanceUntil([&] { return heard.size() > answers; }, 0.17s));
    }
    // Replies from 0 to 100 are good, both ends included. No reply, 101 and -1 are not.
    EXPECT_THAT(heard, ElementsAre(true, false, false, false, true));
    EXPECT_THAT(world.Recorded().pings, Each("192.0.2.1"));
    EXPECT_THAT(world.Logged(Log::Channel::Error),
                ElementsAre(HasSubstr("Ping failed."), HasSubstr("ping.time:101"), HasSubstr("ping.time:-1")));
}

TEST_F(Connection, IsProbedOnceAtATime) {
    Monitor::PingGoogle(Record());
    Monitor::PingGoogle(Record());
    world.Advance(1s);
    // The second call came while the first probe was under way, so it is dropped and its callback
    // gets no answer.
    EXPECT_THAT(heard, ElementsAre(true));
}

} // namespace
