/*
 * Checks Date against a wall clock that the test sets: its two text forms and how they are read
 * back, the ends of its range, and its making from Unix timestamps.
 */
#include "core/date.hpp"

#include "support/world.hpp"

using namespace ZephyrUtils;
using DateTimeExtensions::FromUnixTimestamp;

using Dates = WorldTest;

TEST_F(Dates, FollowTheWallClockAndReadBackFromBothTexts) {
    world.SetUtcNow(std::chrono::sys_days{std::chrono::March / 7 / 2026} + 18h + 5min + 9s);
    const Date now = Date::UtcNow();
    EXPECT_EQ(now.ToString(), "03/07/2026 18:05:09");
    EXPECT_EQ(now.ToLongDateString(), "07 March 2026");
    EXPECT_EQ(Date::Parse("03/07/2026 18:05:09"), now);
    // The long form carries no time of day, so it reads back as midnight.
    EXPECT_EQ(Date::Parse("07 March 2026"), now - 18h - 5min - 9s);
    EXPECT_EQ(Date::Parse("01/01/0001 00:00:00"), Date::Min());
    // The text holds whole seconds, so it reads back as the start of the last one, 9,999,999 ticks
    // before Max.
    EXPECT_EQ(Date::Parse("12/31/9999 23:59:59"), Date::Max() - Date::Tick{9'999'999});
    world.Step(1500ms);
    EXPECT_NEAR(Date::UtcNow().SecondsSince(now), 1.5, 1e-6);
}

TEST_F(Dates, AreNotReadFromOtherTexts) {
    for (const char* text : {"", "soon", "02/29/2026 00:00:00", "03/07/2026 24:00:00", "03/07/2026", "31 April 2026",
                             "07 March", "07 March 2026!", "01/01/0000 00:00:00"})
        EXPECT_EQ(Date::Parse(text), std::nullopt) << text;
}

TEST_F(Dates, StopAtTheEndsOfTheirRange) {
    EXPECT_EQ(Date::Max() + 1s, Date::Max());
    EXPECT_EQ(Date::Min() - 1s, Date::Min());
    EXPECT_EQ(Date::UnixEpoch() + Date::Seconds{1e300}, Date::Max());
    // Taking away a negative span goes forwards, hence Max. Simply negating hours::min() would
    // overflow.
    EXPECT_EQ(Date::UnixEpoch() - std::chrono::hours::min(), Date::Max());
    EXPECT_EQ(Date::UnixEpoch() + Date::Seconds{NAN}, Date::UnixEpoch());
    EXPECT_EQ(FromUnixTimestamp(INT64_MAX), Date::Max());
}

TEST_F(Dates, ComeFromTimestampsInSecondsOrMilliseconds) {
    EXPECT_EQ(FromUnixTimestamp(60).ToString(), "01/01/1970 00:01:00");
    // The argument's type picks the unit: a plain int is seconds, an int64_t milliseconds. Zero
    // and below give Min instead of a date around 1970.
    EXPECT_EQ(FromUnixTimestamp(std::int64_t{1000}).ToString(), "01/01/1970 00:00:01");
    EXPECT_EQ(FromUnixTimestamp(0), Date::Min());
    EXPECT_EQ(FromUnixTimestamp(std::int64_t{-1}), Date::Min());
}
