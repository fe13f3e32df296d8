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

TEST(Settings, TheShippedBundleHasAdUnitsAndOneFormatCanBeSwitchedOff) {
    const TemporaryFolder folder;
    const App::Settings settings = App::Settings::Load(folder.Write(
        "mine.json", R"({"adUnits": {"com.example.standstill": {"Android": {"Production": {"banner": ""}}}}})"));
    const auto& unit = settings.adUnits.at(settings.bundleIdentifier).Android.at(ZephyrAd::AdEnvironment::Production);
    EXPECT_EQ(unit.BannerKey, "");
    EXPECT_NE(unit.InterstitialKey, "");
    EXPECT_NE(unit.RewardedKey, "");
}

TEST(Settings, TheAttributionKeyComesOnlyFromTheEnvironment) {
    const TemporaryFolder folder;
    const auto file = folder.Write("mine.json", R"({"attributionKey": "fromTheFile"})");
    unsetenv("STANDSTILL_APPSFLYER_KEY");
    EXPECT_EQ(App::Settings::Load(file).attributionKey, "");
    setenv("STANDSTILL_APPSFLYER_KEY", "fromTheEnvironment", /*replace=*/1);
    EXPECT_EQ(App::Settings::Load(file).attributionKey, "fromTheEnvironment");
}
