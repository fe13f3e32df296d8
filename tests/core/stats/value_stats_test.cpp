/*
 * Checks the single-value stats without a registry or world: how Set clamps, when it reports a
 * change and which types are refused. Set returns whether the value changed, and a listener
 * records the values announced.
 */
#include "core/stats/value_stats.hpp"

#include "support/world.hpp"

using namespace Corvane::Plugins::KeshStats::Models;
using namespace testing;

TEST(Stats, ClampWhatIsSetAndAnnounceOnlyRealChanges) {
    IntStat stat{1, 10, 50};
    std::vector<int> heard;
    stat.Changed.Add(Engine::Owner::Process(), [&] { heard.push_back(stat.Current()); });
    EXPECT_EQ(stat.Get<int>(), 50);
    EXPECT_FALSE(stat.IsDirty());

    // The default 50 is kept unclamped, so setting 50 gives 10 and is a change. Then 11 also
    // clamps to 10 and is none, while -5 gives 1.
    EXPECT_TRUE(stat.Set(50));
    EXPECT_FALSE(stat.Set(11));
    EXPECT_TRUE(stat.Set(-5));
    // Marking as dirty announces the value again, hence the second 1. Marking as clean is silent.
    stat.SetIsDirty(true);
    stat.SetIsDirty(false);
    EXPECT_FALSE(stat.Set(1));
    EXPECT_FALSE(stat.IsDirty());
    EXPECT_THAT(heard, ElementsAre(10, 1, 1));
}

TEST(Stats, HaveTheirOwnRulesAtTheEdges) {
    FloatStat speed{-1, 1, 0};
    // Negative zero equals zero, but there is no tolerance: even 1e-30 counts as a change.
    EXPECT_FALSE(speed.Set(-0.f));
    EXPECT_TRUE(speed.Set(1e-30f));

    // With the bounds crossed, the int stat ends at its first bound, 10, and the long stat at its
    // second, 1.
    IntStat crossedInt{10, 1, 5};
    LongStat crossedLong{10, 1, 5};
    crossedInt.Set(0);
    crossedLong.Set(std::int64_t{0});
    EXPECT_EQ(crossedInt.Current(), 10);
    EXPECT_EQ(crossedLong.Current(), 1);

    EXPECT_EQ(DateStat{INT64_MAX}.Get<ZephyrUtils::Date>(), ZephyrUtils::Date::Max());
}

TEST(Stats, RefuseAnyTypeButTheirOwn) {
    BoolStat flag{false};
    EXPECT_THROW(flag.Get<int>(), InvalidCastError);
    EXPECT_THROW(flag.Set(1), InvalidCastError);
    EXPECT_FALSE(flag.Current() || flag.IsDirty());
    EXPECT_THROW(DateStat{}.Get<std::int64_t>(), InvalidCastError);
}
