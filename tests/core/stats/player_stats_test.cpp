/*
 * Checks the stat registry against the preferences it is stored in. A table of stats, one of each
 * kind, is handed to the registry, which loads stored values into it, marks changes as dirty and
 * writes them at a timed flush, a pause, a quit or an explicit save. The restart tests do this in
 * a process that kills itself, then read the same folder from a second world. The others run in
 * one world and look at the preferences between steps.
 */
#include "core/stats/player_stats.hpp"

#include "core/stats/collection_stats.hpp"
#include "core/stats/temp_stats.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/time/time.hpp"
#include "support/process.hpp"
#include "support/world.hpp"

#include <csignal>

using namespace Engine;
using namespace Plugins::KeshStats;
using namespace Plugins::KeshStats::Models;
using namespace testing;
using std::make_shared;
using ZephyrUtils::Date;

namespace {

using List = std::shared_ptr<Plugins::Utility::ObservableList<int>>;
using Table = std::shared_ptr<Plugins::Utility::ObservableDict<std::string, int>>;

// Makes new stats at each call, so a test that changes its table leaves the next one's defaults
// alone. Level runs from 1 to 100, which the clamping test depends on.
StatTable Defaults() {
    return {{"Hats", make_shared<ListStat<int>>("[1]")},
            {"Level", make_shared<IntStat>(1, 100)},
            {"Volume", make_shared<FloatStat>(0, 1, 0.5f)},
            {"Name", make_shared<StringStat>("Runner")},
            {"Vibration", make_shared<BoolStat>(true)},
            {"Steps", make_shared<LongStat>(0, INT64_MAX)},
            {"Seen", make_shared<DateStat>()},
            {"Scores", make_shared<DictStat<std::string, int>>()}};
}

TEST(PlayerStatsRestart, FindsEveryKindInItsStoredFormAfterAKill) {
    // A double cannot hold this value: near the top of the 64-bit range it would round to a
    // multiple of 1024. A detour through floating point would therefore show.
    constexpr std::int64_t Steps = INT64_MAX - 1;
    const TemporaryFolder folder;
    StatTable stats = Defaults();
    // Runs in a process of its own, as it ends by killing itself. Its changes to the table stay
    // there, and the table here keeps its defaults.
    Process firstRun{[&] {
        World world{{.dataFolder = folder.Path()}};
        PlayerStats::Initialize(stats);
        world.Step();
        PlayerStats::Set("Level", 7);
        PlayerStats::Set("Volume", 0.1f);
        PlayerStats::Set("Name", "Zoë");
        PlayerStats::Set("Vibration", false);
        PlayerStats::Set("Steps", Steps);
        PlayerStats::Set("Seen", Date::Max());
        PlayerStats::Get<List>("Hats")->Add(2);
        PlayerStats::Get<Table>("Scores")->Add("glass", 3);
        // Outlasts the flush interval, which ends between 14.9 and 15.1 s as the flush test shows.
        world.Advance(16s);
        // SIGKILL cannot be caught, so no quit handler can save anything. What is found later was
        // stored by then.
        std::raise(SIGKILL);
    }};
    ASSERT_EQ(firstRun.Wait(), -SIGKILL) << firstRun.Errors();

    World world{{.dataFolder = folder.Path()}};
    // Read before Initialize, which writes defaults and could otherwise hide an entry that is
    // absent.
    EXPECT_EQ(Preferences::GetInt("Level"), 7);
    EXPECT_EQ(Preferences::GetFloat("Volume"), 0.1f);
    EXPECT_EQ(Preferences::GetText("Name"), "Zoë");
    // The fallback of -1 tells a stored false, which is 0, from no entry.
    EXPECT_EQ(Preferences::GetInt("Vibration", -1), 0);
    EXPECT_EQ(Preferences::GetInt64("Steps"), Steps);
    EXPECT_EQ(Preferences::GetInt64("Seen"), 3'155'378'975'999'999'999);
    // The default item 1 is stored along with the added 2.
    EXPECT_EQ(Preferences::GetText("Hats"), R"({"_list":[1,2]})");
    EXPECT_EQ(Preferences::GetText("Scores"), R"({"_keys":["glass"],"_values":[3]})");

    PlayerStats::Initialize(stats);
    EXPECT_EQ(PlayerStats::Get<int>("Level"), 7);
    EXPECT_EQ(PlayerStats::Get<float>("Volume"), 0.1f);
    EXPECT_EQ(PlayerStats::Get<std::string>("Name"), "Zoë");
    EXPECT_FALSE(PlayerStats::Get<bool>("Vibration"));
    EXPECT_EQ(PlayerStats::Get<std::int64_t>("Steps"), Steps);
    EXPECT_EQ(PlayerStats::Get<Date>("Seen"), Date::Max());
    EXPECT_EQ((*PlayerStats::Get<List>("Hats"))[1], 2);
    EXPECT_EQ((*PlayerStats::Get<Table>("Scores"))["glass"], 3);
}

// Each stat is turned away from its own default, one to false and one to true, so neither falling
// back to defaults nor reading one fixed value can pass.
TEST(PlayerStatsRestart, KeepABoolTurnedEitherWayFromItsDefault) {
    const auto table = [] {
        return StatTable{{"Sound", make_shared<BoolStat>(true)}, {"Tutored", make_shared<BoolStat>(false)}};
    };
    const TemporaryFolder folder;
    StatTable stats = table();
    Process firstRun{[&] {
        World world{{.dataFolder = folder.Path()}};
        PlayerStats::Initialize(stats);
        PlayerStats::Set("Sound", false);
        PlayerStats::Set("Tutored", true);
        world.Advance(16s);
        std::raise(SIGKILL);
    }};
    ASSERT_EQ(firstRun.Wait(), -SIGKILL) << firstRun.Errors();

    World world{{.dataFolder = folder.Path()}};
    // New stats hold the defaults again, so the values expected below can come only from the
    // folder.
    stats = table();
    PlayerStats::Initialize(stats);
    EXPECT_FALSE(PlayerStats::Get<bool>("Sound"));
    EXPECT_TRUE(PlayerStats::Get<bool>("Tutored"));
}

class StatRegistries : public WorldTest {
protected:
    // Loggers write nothing while this is off, and an empty error channel would then prove
    // nothing.
    StatRegistries() { ZephyrLog::ZepLog::IsDebugModeOn = true; }

    StatTable stats = Defaults();
};

TEST_F(StatRegistries, WriteDefaultsAtOnceAndChangesOnlyAtAFlush) {
    // With game time standing still, the flush below can come only from real time.
    Time::SetScale(0);
    PlayerStats::Initialize(stats);
    world.Step();
    PlayerStats::Set("Level", 2);
    // Removed behind the registry's back: the flush would bring the key back if it wrote stats
    // that have not changed.
    Preferences::Delete("Name");
    // Coming back from a pause does not flush. Going into one does, as the end of the test shows.
    PlayerStats::OnPauseStateChanged(false);
    world.Advance(14.9s);
    EXPECT_EQ(Preferences::GetInt("Level"), 1);
    // Reaches 15.1 s in all, just past the interval.
    world.Advance(0.2s);
    EXPECT_EQ(Preferences::GetInt("Level"), 2);
    EXPECT_FALSE(stats.at("Level")->IsDirty());
    EXPECT_FALSE(Preferences::HasKey("Name")) << "A clean stat was written";

    PlayerStats::Set("Level", 3);
    PlayerStats::OnPauseStateChanged(true);
    EXPECT_EQ(Preferences::GetInt("Level"), 3);
}

TEST_F(StatRegistries, HoldEveryWriteUntilReleasedOrANewStart) {
    PlayerStats::Initialize(stats);
    PlayerStats::HoldWrites();
    PlayerStats::Set("Level", 2);
    // The timer, a pause and a quit each try to write and must leave the stored 1 alone. The
    // release then writes the 2 itself, without another save.
    world.Advance(16s);
    PlayerStats::OnPauseStateChanged(true);
    PlayerStats::OnAppQuit();
    EXPECT_EQ(Preferences::GetInt("Level"), 1);
    PlayerStats::ReleaseWrites();
    EXPECT_EQ(Preferences::GetInt("Level"), 2);

    PlayerStats::HoldWrites();
    // Starting again lifts the hold. Were it still on, the save below would leave the stored 2.
    PlayerStats::Initialize(stats);
    PlayerStats::Set("Level", 3);
    PlayerStats::SaveDirtyStats();
    EXPECT_EQ(Preferences::GetInt("Level"), 3) << "the hold outlived its registry";
}

TEST_F(StatRegistries, LoadUnclampedIntoTheCallersTable) {
    Preferences::SetInt("Level", 500);
    PlayerStats::Initialize(stats);
    // Loading keeps 500 although the maximum is 100, and does not count as a change. Only Set
    // clamps, so 501 becomes 100. Reading through the test's own table shows that the registry
    // fills that table and not a copy.
    EXPECT_EQ(stats.at("Level")->Get<int>(), 500);
    EXPECT_FALSE(stats.at("Level")->IsDirty());
    EXPECT_EQ(PlayerStats::GetMin<int>("Level"), 1);
    PlayerStats::Set("Level", 501);
    EXPECT_EQ(PlayerStats::Get<int>("Level"), 100);
}

TEST_F(StatRegistries, ReadAnEntryOfTheWrongKindOrADamagedOneAsTheDefault) {
    // For the numbers and the bool, text is the wrong kind of entry. For the list it is the right
    // kind but broken JSON.
    for (const char* key : {"Hats", "Level", "Volume", "Vibration"})
        Preferences::SetText(key, "{");
    // The reverse case, a number where text belongs.
    Preferences::SetInt("Name", 4);
    PlayerStats::Initialize(stats);
    EXPECT_TRUE(PlayerStats::Get<List>("Hats")->Contains(1));
    EXPECT_EQ(PlayerStats::Get<int>("Level"), 1);
    EXPECT_EQ(PlayerStats::Get<float>("Volume"), 0.5f);
    EXPECT_TRUE(PlayerStats::Get<bool>("Vibration"));
    EXPECT_EQ(PlayerStats::Get<std::string>("Name"), "Runner");
}

TEST_F(StatRegistries, LoseNoChangeOfAListToAListenerThatSaves) {
    PlayerStats::Initialize(stats);
    // This save runs inside the raise of Changed, while Add is under way. If it stored the old
    // text and then marked the stat clean, the quit below would skip the stat and the 2 would be
    // lost.
    stats.at("Hats")->Changed.Add(&PlayerStats::SaveDirtyStats);
    PlayerStats::Get<List>("Hats")->Add(2);
    PlayerStats::OnAppQuit();
    EXPECT_EQ(Preferences::GetText("Hats"), R"({"_list":[1,2]})");
}

TEST_F(StatRegistries, LogAndPassOnABadAccess) {
    // Nothing has been initialised yet, so even a known name is out of range.
    EXPECT_THROW(PlayerStats::Get<int>("Level"), std::out_of_range);
    PlayerStats::Initialize(stats);
    EXPECT_THROW(PlayerStats::Set("Luck", 1), std::out_of_range);
    EXPECT_THROW(PlayerStats::Get<bool>("Level"), InvalidCastError);
    // The three errors are the call before Initialize, the unknown name and the wrong type. The
    // last is logged with the same words although Level exists.
    EXPECT_THAT(world.Logged(Log::Channel::Error),
                AllOf(SizeIs(3), Each(HasSubstr(" does NOT exist in DefaultPlayerStats."))));
    EXPECT_THROW(PlayerStats::GetMax<std::int64_t>("Seen"), InvalidCastError);
    // Asking for a bound as a bool throws the stats' own exception here, where TempStats throws
    // InvalidCastError.
    EXPECT_THAT([] { PlayerStats::GetMin<bool>("Level"); },
                ThrowsMessage<CustomStatException>(StrEq("Given Type: Boolean is NOT numerical")));
}

TEST_F(StatRegistries, KeepTemporaryStatsApartAndUnstored) {
    TempStats::Initialize(stats);
    TempStats::Set("Level", 5);
    // The table went to TempStats alone, so this save must find nothing to write.
    PlayerStats::SaveDirtyStats();
    EXPECT_EQ(TempStats::Get<int>("Level"), 5);
    EXPECT_FALSE(PlayerStats::HasStat("Level") || Preferences::HasKey("Level"));
    EXPECT_THROW(TempStats::Get<int>("Luck"), std::out_of_range);
    EXPECT_THROW(TempStats::GetMax<bool>("Level"), InvalidCastError);
    // Bad access to temporary stats throws as well, but logs nothing.
    EXPECT_THAT(world.Logged(Log::Channel::Error), IsEmpty());
}

} // namespace
