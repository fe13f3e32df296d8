#include "app/settings.hpp"

#include "support/temporary_folder.hpp"

#include <gtest/gtest.h>

TEST(Settings, AGivenFileOverridesOnlyTheKeysThatItHas) {
    const TemporaryFolder folder;
    const App::Settings shipped = App::Settings::Load();
    const App::Settings settings = App::Settings::Load(folder.Write("mine.json", R"({"pingTarget": "127.0.0.2"})"));
    EXPECT_EQ(settings.pingTarget, "127.0.0.2");
    EXPECT_EQ(settings.bundleIdentifier, shipped.bundleIdentifier);
    EXPECT_NE(settings.bundleIdentifier, "");
}
