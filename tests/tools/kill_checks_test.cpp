/*
 * Table-driven tests for the checks that compare what a game has stored with what a tracker has
 * received or a game has told. Each case feeds a series of looks to a fresh ledger, which carries
 * its memory from one look to the next. The last test covers the parser that turns the game's
 * printed lines into standings.
 */
#include "killtest/ledger.hpp"
#include "killtest/road_ledger.hpp"

#include <gmock/gmock.h>

using namespace Killtest;

namespace {

constexpr auto OneStep =
    R"({"m_keys":["L001"],"m_values":[{"stepName":"L001","stepCount":1,"stepDuration":4,"status":1}]})";
// Counts as one "record 7_100" and, through its `d` of 30, as 30 "play seconds" in the tallies
// below.
constexpr auto OneRecord = R"({"impressionDataList":[{"k":"7_100","d":30,"i":"{}"}]})";

// One moment of comparison. `received` is a running total, not what came since the previous look:
// a step received once is still listed as 1 in later looks.
struct Look {
    Entries stored;
    Tally received;
};

struct Case {
    const char* name;
    std::vector<Look> looks;
    /// What the last look finds missing.
    Tally missing;
};

// A report may leave the store only if the tracker's tally accounts for it. Play time is followed
// by its amount as well as by record: 12 stored seconds that vanish while a record of 30 appears
// are not a loss, whereas a record that vanishes undelivered costs both the record and its 30
// seconds.
TEST(KillChecks, FindWhatLeftTheStoreWithoutReachingTheTracker) {
    const std::vector<Case> cases{
        {"a step that the tracker took before it left the store",
         {{{{"gmPlayerProgress", OneStep}}, {}},
          {{{"gmPlayerProgress", OneStep}}, {{"step L001 1", 1}}},
          {{}, {{"step L001 1", 1}}}},
         {}},
        {"a step that was dropped",
         {{{{"gmPlayerProgress", OneStep}}, {}}, {{{"gmPlayerProgress", "{}"}}, {}}},
         {{"step L001 1", 1}}},
        {"a loss is told once", {{{{"gmPlayerProgress", OneStep}}, {}}, {{}, {}}, {{}, {}}}, {}},
        {"a record whose key went on to be confirmed without its having been delivered",
         {{{{"gmSentImpressionData", OneRecord}}, {}}, {{{"gmUpdatedSessionDataKeys", "7_100"}}, {}}},
         {{"record 7_100", 1}, {"play seconds", 30}}},
        {"a record delivered twice, and its key confirmed",
         {{{{"gmSentImpressionData", OneRecord}}, {{"record 7_100", 1}, {"play seconds", 30}}},
          {{{"gmUpdatedSessionDataKeys", "7_100"}}, {{"record 7_100", 2}, {"play seconds", 60}}},
          {{}, {{"record 7_100", 2}, {"play seconds", 60}, {"confirmation 7_100", 1}}}},
         {}},
        {"play time that was packed into a record",
         {{{{"gmSessionDuration", "12"}}, {}}, {{{"gmSentImpressionData", OneRecord}}, {}}},
         {}},
    };
    for (const Case& example : cases) {
        Ledger ledger;
        Tally missing;
        // Each look overwrites the result, so only the last is compared. The case in which a loss
        // is told once depends on this: its step vanishes at the second look, and the third must
        // report nothing.
        for (const Look& look : example.looks)
            missing = ledger.Check(StoredReports(look.stored), look.received);
        EXPECT_EQ(missing, example.missing) << example.name;
    }
}

// A standing is written as day, then coins: {2, 150} is day 2 with 150 coins.
struct RoadLook {
    Standing stored;
    /// For a look after a kill: the last start that the game told of.
    std::optional<Standing> started;
};

struct RoadCase {
    const char* name;
    std::vector<RoadLook> looks;
    std::size_t faults;
};

// Day 1 seen with 0 and later with 150 coins is one fault, since a day may have only one amount.
// After a kill, the store must not be behind the last start or differ from it on the same day: {3,
// 450} against a start of {3, 300} is a fault, but {4, 450} is not, because the road had moved on.
TEST(KillChecks, HoldEachDayToOneAmountOfCoinsAndAKillToTheLastStart) {
    const std::vector<RoadCase> cases{
        {"coins that came with the step to the next day", {{{1, 0}}, {{2, 150}}, {{2, 150}, Standing{2, 150}}}, 0},
        {"coins stored before the step", {{{1, 0}}, {{1, 150}}, {{2, 150}}}, 1},
        {"a started day that the kill took back", {{{1, 0}}, {{1, 0}, Standing{2, 150}}}, 1},
        {"a kill in mid-level", {{{3, 300}, Standing{3, 300}}}, 0},
        {"a kill that kept the coins but not the step", {{{3, 450}, Standing{3, 300}}}, 1},
        {"a kill after the road had moved on again", {{{4, 450}, Standing{3, 300}}}, 0},
    };
    for (const RoadCase& example : cases) {
        RoadLedger road;
        std::size_t faults = 0;
        // Faults add up over all the looks, unlike the missing tally above, so a fault in an early
        // look counts too.
        for (const RoadLook& look : example.looks)
            faults += road.Check(look.stored, look.started).size();
        EXPECT_EQ(faults, example.faults) << example.name;
    }
}

// The last line breaks off at "wi", as output does when its writer is killed, and must not count
// as a start. Lines about other things are skipped, which leaves days 2 and 3.
TEST(KillChecks, ReadTheLevelStartsThatWereToldWhole) {
    EXPECT_THAT(ToldStarts("main list: 1 of 18 entries\n"), testing::IsEmpty());
    const std::vector<Standing> starts =
        ToldStarts("started day 2 with 150 coins\nCookieGame won\nstarted day 3 with 300 coins\nstarted day 4 wi");
    // Stops the test here on a wrong size, as `back` on an empty vector would be undefined.
    ASSERT_EQ(starts.size(), 2);
    EXPECT_EQ(starts.back().day, 3);
    EXPECT_EQ(starts.back().coins, 300);
}

} // namespace
