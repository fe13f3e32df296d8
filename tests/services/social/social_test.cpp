/*
 * Checks through the journal what the Facebook controller asks of the SDK at start, on a repeated
 * call and after a failure, and that the SDK's own screen stops game time by setting its scale to
 * 0.
 */
#include "services/social/zep_facebook_controller.hpp"

#include "engine/time/time.hpp"
#include "sdk/social/social.hpp"
#include "support/journal_watcher.hpp"
#include "support/world.hpp"

using testing::ElementsAre;
using ZephyrFacebook::ZepFacebookController;
namespace FB = Sdk::FB;

namespace {

class Social : public testing::Test {
protected:
    // Declared before the world, so it is constructed first and misses nothing the world sets off.
    JournalWatcher journal;
    World world{{.afterScene = {&ZepFacebookController::Initialize}}};
};

TEST_F(Social, TheSdkStartsOnceAndEachInitializeActivatesTheApp) {
    constexpr const char* Tracking = R"(set-advertiser-tracking {"isEnabled":true})";
    world.Step();
    EXPECT_THAT(journal.Take(FB::Service), ElementsAre("initialize", Tracking, "activate-app"));
    ZepFacebookController::Initialize();
    // The second call repeats the tracking setting and the activation but not the SDK's own start.
    EXPECT_THAT(journal.Take(FB::Service), ElementsAre(Tracking, "activate-app"));
}

TEST_F(Social, AFailedStartActivatesNothing) {
    FB::script->initFails = true;
    world.Advance(1s);
    EXPECT_THAT(journal.Take(FB::Service), ElementsAre("initialize"));
}

TEST_F(Social, GameTimeStopsUnderTheSdksScreen) {
    FB::SimulateOwnScreen(true);
    EXPECT_EQ(Engine::Time::Scale(), 0);
    FB::SimulateOwnScreen(false);
    EXPECT_EQ(Engine::Time::Scale(), 1);
}

} // namespace
