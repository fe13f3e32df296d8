/*
 * Checks which identifiers Device hands out and which addresses it agrees to open. The
 * installation id is compared across separate processes, the rest within one simulated world.
 */
#include "engine/platform/device.hpp"

#include "engine/platform/preferences.hpp"
#include "support/process.hpp"
#include "support/world.hpp"

#include <unistd.h>

using namespace Engine;

namespace {

// Each call is a fresh launch, so nothing in memory can carry the id over; it comes back through
// standard output. Preferences are cleared last, so an id that returns in the next run has
// outlived DeleteAll.
std::string InstallationIdOfARun(const TemporaryFolder& folder) {
    Process game{[&] {
        World world{{.dataFolder = folder.Path()}};
        dprintf(STDOUT_FILENO, "%s", Device::InstallationId().c_str());
        Preferences::DeleteAll();
    }};
    game.Wait();
    return game.Output();
}

TEST(Devices, KeepOneInstallationIdForEachDataFolder) {
    const TemporaryFolder first;
    const TemporaryFolder second;
    const std::string id = InstallationIdOfARun(first);
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{16}"));
    EXPECT_EQ(InstallationIdOfARun(first), id);
    EXPECT_NE(InstallationIdOfARun(second), id);
}

TEST(Devices, AnswerForTheAdvertisingIdLaterAndWithZerosWhenTrackingIsRefused) {
    World world;
    std::vector<std::string> ids;
    for (const bool isAllowed : {true, false}) {
        world.SetAdTrackingAllowed(isAllowed);
        const std::size_t before = ids.size();
        Device::RequestAdvertisingId({world, [&](const Device::AdvertisingId& answer) { ids.push_back(answer.id); }});
        // The callback must not run inside the request; it gets two frames to arrive.
        EXPECT_EQ(ids.size(), before);
        world.StepFrames(2);
    }
    const std::string zeros = "00000000-0000-0000-0000-000000000000";
    EXPECT_THAT(ids, testing::ElementsAre(testing::Ne(zeros), zeros));
}

TEST(Devices, OpenWebAddressesButNoFilesOrOptions) {
    World world;
    for (const char* url : {"file:///etc/passwd", "--help", "/bin/sh", "https://example.test/terms"})
        Device::OpenUrl(url);
    // The file address, the option and the bare path leave no record.
    EXPECT_THAT(world.Recorded().openedUrls, testing::ElementsAre("https://example.test/terms"));
}

} // namespace
