/*
 * Checks how App::Settings::Load puts together the shipped settings, an optional file and the
 * environment. Most tests write a small mine.json to a temporary folder, load it and compare
 * single fields. The two secrets come from environment variables, which loading removes again, so
 * a test has to set them anew before the load that should see them. A tracker entry that cannot be
 * used makes the load throw.
 */
#include "app/settings.hpp"

#include "support/process.hpp"
#include "support/temporary_folder.hpp"

#include <fstream>
#include <iterator>

#include <fmt/format.h>
#include <gmock/gmock.h>

TEST(Settings, AGivenFileOverridesOnlyTheKeysThatItHas) {
    const TemporaryFolder folder;
    // Loading without a file gives the values to compare with.
    const App::Settings shipped = App::Settings::Load();
    const App::Settings settings = App::Settings::Load(folder.Write("mine.json", R"({"pingTarget": "127.0.0.2"})"));
    EXPECT_EQ(settings.pingTarget, "127.0.0.2");
    EXPECT_EQ(settings.bundleIdentifier, shipped.bundleIdentifier);
    // Two missing identifiers would be equal as well, so the comparison above needs this check.
    EXPECT_NE(settings.bundleIdentifier, "");
}

TEST(Settings, TheShippedBundleHasAdUnitsAndOneFormatCanBeSwitchedOff) {
    const TemporaryFolder folder;
    // The file names one key deep inside nested objects. Merging must go down key by key:
    // replacing the whole object of the bundle would lose the interstitial and rewarded keys.
    const App::Settings settings = App::Settings::Load(folder.Write(
        "mine.json", R"({"adUnits": {"com.example.standstill": {"Android": {"Production": {"banner": ""}}}}})"));
    // The override is met only if the shipped bundle identifier is the one written in the file,
    // and at() throws for a missing entry.
    const auto& unit = settings.adUnits.at(settings.bundleIdentifier).Android.at(ZephyrAd::AdEnvironment::Production);
    EXPECT_EQ(unit.BannerKey, "");
    EXPECT_NE(unit.InterstitialKey, "");
    EXPECT_NE(unit.RewardedKey, "");
}

TEST(Settings, TheAttributionKeyComesOnlyFromTheEnvironment) {
    const TemporaryFolder folder;
    const auto file = folder.Write("mine.json", R"({"attributionKey": "fromTheFile"})");
    // A variable inherited from the shell would otherwise decide the result.
    unsetenv("STANDSTILL_APPSFLYER_KEY");
    EXPECT_EQ(App::Settings::Load(file).attributionKey, "");
    setenv("STANDSTILL_APPSFLYER_KEY", "fromTheEnvironment", /*replace=*/1);
    // The file is the same for both loads, so the difference can come only from the environment.
    EXPECT_EQ(App::Settings::Load(file).attributionKey, "fromTheEnvironment");
}

TEST(Settings, TheTrackerIsSetInTheFileAndItsSecretInTheEnvironment) {
    const TemporaryFolder folder;
    const auto file =
        folder.Write("mine.json", R"({"tracker": {"url": "https://t.example/tracker/", "secretKey": "fromTheFile"}})");
    setenv("STANDSTILL_TRACKER_SECRET", "fromTheEnvironment", /*replace=*/1);
    const ZephyrGames::GameManagerSetup setup = App::Settings::Load(file).gameManager;
    // The slash at the end of the address is dropped.
    EXPECT_EQ(setup.trackerUrl, "https://t.example/tracker");
    EXPECT_EQ(setup.secretKey, "fromTheEnvironment");
}

TEST(Settings, BothSecretsLeaveTheEnvironmentOnceReadSoThatNoProgramTheGameStartsInheritsThem) {
    const TemporaryFolder folder;
    setenv("STANDSTILL_TRACKER_SECRET", "trackerSecret", /*replace=*/1);
    setenv("STANDSTILL_APPSFLYER_KEY", "attributionKey", /*replace=*/1);
    const App::Settings settings = App::Settings::Load(folder.Write("mine.json", R"({"pingTarget": "127.0.0.2"})"));
    EXPECT_EQ(settings.gameManager.secretKey, "trackerSecret");
    EXPECT_EQ(settings.attributionKey, "attributionKey");
    // A null pointer means that the variable is gone, and not merely emptied.
    EXPECT_EQ(std::getenv("STANDSTILL_TRACKER_SECRET"), nullptr);
    EXPECT_EQ(std::getenv("STANDSTILL_APPSFLYER_KEY"), nullptr);
}

// The entries in this file are separated by null characters. Reading it through stream buffer
// iterators keeps those and any white space, so a search covers the whole block.
std::string EnvironmentThatTheProcessBeganWith() {
    std::ifstream file{"/proc/self/environ"};
    return {std::istreambuf_iterator<char>{file}, {}};
}

// /proc/self/environ shows the environment that a program began with, which no variable set here is in; so the test
// runs again as a program of its own, with the secrets in that environment.
TEST(Settings, BothSecretsAreWipedFromTheEnvironmentThatTheProcessBeganWith) {
    constexpr auto TrackerSecret = "trackerSecretAtTheStart";
    constexpr auto AttributionKey = "attributionKeyAtTheStart";
    constexpr auto Rerun = "STANDSTILL_SETTINGS_TEST_RERUN";
    // The variable tells the two runs apart. The rerun takes this branch and returns, so it does
    // not start a third process.
    if (std::getenv(Rerun)) {
        // The secrets must be there before the load, or their absence afterwards would show
        // nothing.
        ASSERT_THAT(EnvironmentThatTheProcessBeganWith(),
                    testing::AllOf(testing::HasSubstr(TrackerSecret), testing::HasSubstr(AttributionKey)));
        const App::Settings settings = App::Settings::Load();
        // The settings must hold copies of their own, or wiping the block would spoil them too.
        EXPECT_EQ(settings.gameManager.secretKey, TrackerSecret);
        EXPECT_EQ(settings.attributionKey, AttributionKey);
        EXPECT_THAT(
            EnvironmentThatTheProcessBeganWith(),
            testing::Not(testing::AnyOf(testing::HasSubstr(TrackerSecret), testing::HasSubstr(AttributionKey))));
        return;
    }
    setenv("STANDSTILL_TRACKER_SECRET", TrackerSecret, /*replace=*/1);
    setenv("STANDSTILL_APPSFLYER_KEY", AttributionKey, /*replace=*/1);
    setenv(Rerun, "1", /*replace=*/1);
    // Taking the names from the running test keeps the filter right when the test is renamed.
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    Process rerun{{std::filesystem::canonical("/proc/self/exe"),
                   fmt::format("--gtest_filter={}.{}", test.test_suite_name(), test.name())}};
    EXPECT_EQ(rerun.Wait(), 0) << rerun.Output() << rerun.Errors();
    // A filter that matches no test also ends with status 0 by default, so the output has to show
    // that one ran.
    EXPECT_THAT(rerun.Output(), testing::HasSubstr("[  PASSED  ] 1 test"));
}

TEST(Settings, ATrackerThatIsUnsafeOrCouldNeverWorkIsRefused) {
    const TemporaryFolder folder;
    // Each pair holds a tracker entry and a part of the message expected for it. An address
    // without a host is refused like one with the wrong scheme, and 1e30 is too large for any
    // built-in integer.
    for (const auto& [tracker, reason] : {std::pair{R"({"url": "http://t.example/tracker"})", "begins with https://"},
                                          {R"({"url": "https://"})", "begins with https://"},
                                          {R"({"gameId": 0})", "gameId"},
                                          {R"({"gameId": 1e30})", "gameId"},
                                          {R"({"caFile": "absent.pem"})", "absent.pem"}}) {
        // For the third pair the file reads {"tracker": {"gameId": 0}}.
        const auto file = folder.Write("mine.json", std::string{R"({"tracker": )"} + tracker + "}");
        EXPECT_THAT([&] { App::Settings::Load(file); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(reason)));
    }
}
