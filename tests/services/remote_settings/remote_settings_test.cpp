/*
 * Checks how typed variables and the provider read the settings a tracker delivers, and when they
 * announce them. Values are converted from their text, with the caller's default used for what is
 * absent. Separate rigs show that a variable outliving one run does not carry its value into the
 * next.
 */
#include "services/gm/client_fixture.hpp"
#include "services/remote_settings/zep_remote_settings_provider.hpp"

using namespace Engine;
using namespace ZephyrGM;
using namespace ZephyrGM::RemoteSettings;
using namespace testing;

namespace {

using RemoteVariables = ClientTest;

TEST_F(RemoteVariables, ReadADeliveredValueThroughItsText) {
    tracker.SetHandshake({{"settings", R"({"padded":" +12 ","word":"abc","half":45.5,"huge":1e20,"one":1,"loud":"TRUE",
                                           "nothing":null,"yes":true,"list":[1,"2","x",null],"table":{"a":1}})"}});
    Start();
    // The default 9 separates two cases: a key that is missing or null gives 9, while one that is
    // present but no whole number, such as 45.5 or 1e20, gives 0 and still counts as updated.
    for (const auto& [key, value] :
         {std::pair{"padded", 12}, {"word", 0}, {"half", 0}, {"huge", 0}, {"nothing", 9}, {"absent", 9}, {"", 9}}) {
        const RemoteInt variable{key, 9};
        EXPECT_EQ(variable.Value(), value) << key;
        EXPECT_EQ(variable.IsUpdated(), value != 9) << key;
    }
    EXPECT_EQ(RemoteFloat("half", 1).Value(), 45.5f);
    // Only the word true, in any case, is true: the number 1 gives false even though the default
    // is true.
    EXPECT_FALSE(RemoteBool("one", true).Value());
    EXPECT_EQ(RemoteBool("loud", false).ToString(), "True");
    EXPECT_EQ(RemoteString("yes", "").Value(), "True");

    const ZepRemoteSettingsProvider& provider = ZepGm::RemoteSettings();
    // Elements are converted one at a time: "2" becomes 2, while "x" and null are dropped without
    // spoiling the rest.
    EXPECT_THAT(provider.GetArray<int>("list", {9}), ElementsAre(1, 2));
    EXPECT_THAT(provider.GetArray<bool>("list", {true}), ElementsAre(true));
    // A value that is not an array gives the whole default.
    EXPECT_THAT(provider.GetArray<int>("word", {9}), ElementsAre(9));
    EXPECT_EQ(provider.GetObject("table", {}).dump(), R"({"a":1})");
    EXPECT_EQ(provider.GetObject("list", Json::object()).dump(), "{}");
}

// A static tunable outlives the run that delivered its value; the next launch of the game must not play with it.
TEST(RemoteVariablesAcrossRuns, FollowTheSettingsOfTheCurrentRun) {
    const RemoteString order{"order", "built-in"};
    int announced = 0;
    {
        ClientRig first;
        first.tracker.SetHandshake({{"settings", R"({"order":"first"})"}});
        first.Boot();
        ASSERT_TRUE(first.world.AdvanceUntil([&] { return order.IsUpdated(); }, 1s));
        EXPECT_EQ(order.Value(), "first");
    }
    ClientRig second;
    order.ValueUpdated.Add(second.world, [&] { ++announced; });
    // Read before the second run has delivered anything, so "first" here would be a leftover of
    // the run before.
    EXPECT_EQ(order.Value(), "built-in");
    EXPECT_FALSE(order.IsUpdated());
    second.tracker.SetHandshake({{"settings", R"({"order":"second"})"}});
    second.Boot();
    ASSERT_TRUE(second.world.AdvanceUntil([&] { return order.IsUpdated(); }, 1s));
    EXPECT_EQ(order.Value(), "second");
    EXPECT_EQ(announced, 1);
}

TEST_F(RemoteVariables, ASecondDeliveryDuringThePendingStepIsAnnouncedWithIt) {
    std::vector<bool> announced;
    ZepRemoteSettingsProvider& provider = ZepGm::RemoteSettings();
    provider.Initialized.Add(world, [&](bool success) { announced.push_back(success); });
    provider.SetRemoteSettingsReceived(false);
    world.Step();
    // Arrives while the announcement of the first result is still pending. Listeners hear once,
    // with the later result: true and not false.
    provider.SetRemoteSettingsReceived(true);
    world.Advance(1s);
    EXPECT_THAT(announced, ElementsAre(true));
}

} // namespace
