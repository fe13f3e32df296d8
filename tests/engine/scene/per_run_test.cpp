/*
 * A value held in a PerRun lives as long as one World, and the next World starts with a new one.
 */
#include "engine/scene/per_run.hpp"

#include "support/world.hpp"

using namespace Engine;

namespace {

struct Tally {
    int count = 0;
};

PerRun<Tally> tally;

TEST(PerRunState, LastsOneRunAndIsMadeAfreshInTheNext) {
    {
        World first;
        ++tally->count;
        first.Step();
        EXPECT_EQ(tally->count, 1);
    }
    const World second;
    EXPECT_EQ(tally->count, 0);
}

} // namespace
