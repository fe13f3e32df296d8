/*
 * Runs a test alone by starting this binary again with a filter that names the current test, and
 * reports the outcome as an expectation of the calling test. In the new run the count of tests is
 * one, which is what ends the recursion.
 */
#include "support/sole_process.hpp"

#include "support/process.hpp"

#include <filesystem>

#include <fmt/format.h>
#include <gtest/gtest.h>

bool HasProcessToItself() {
    const testing::UnitTest& tests = *testing::UnitTest::GetInstance();
    if (tests.test_to_run_count() == 1)
        return true;
    const testing::TestInfo& test = *tests.current_test_info();
    Process alone{{std::filesystem::canonical("/proc/self/exe"),
                   fmt::format("--gtest_filter={}.{}", test.test_suite_name(), test.name())}};
    EXPECT_EQ(alone.Wait(), 0) << alone.Output() << alone.Errors();
    return false;
}
