/*
 * Boots the services against a scripted tracker and checks what a game sees of it: the order of
 * status changes, when the gate opens and which settings are in force then. The fixture subscribes
 * in its constructor, before a test boots, so its records start with the first event. Tests
 * arrange the handshake, the stored preferences or the network first, then call Start, or call
 * Boot and move the clock themselves where the exact moment matters.
 */
#include "services/gm/client_fixture.hpp"

using namespace Engine;
using namespace ZephyrGM;
using namespace testing;
using enum InitializationStatus;
using RemoteSettings::RemoteInt;

namespace {

// The number tells where a value came from: 3 is the built-in default, 4 the stored copy and 5 the
// tracker's reply.
const RemoteInt Lives{"lives", 3};

class StartUp : public ClientTest {
protected:
    StartUp() {
        ZepGm::StatusChanged().Add(world, [this](InitializationStatus status) { statuses.push_back(status); });
        // Reads the setting inside the handler, so each entry is the value in force at that moment
        // and the number of entries is how often the gate opened.
        ZepGmControllerBase::Initialized.Add(world, [this] { livesAtGate.push_back(Lives); });
        ZepGmControllerBase::UpdateRequired.Add(world, [this] { ++updatesRequired; });
    }

    std::vector<InitializationStatus> statuses;
    std::vector<int> livesAtGate;
    int updatesRequired = 0;
};

TEST_F(StartUp, OnlineTheReplyIsAppliedBeforeAnyListenerAndBeforeTheGate) {
    // The group arrives as the text "2" and still has to read as the number 2 below.
    tracker.SetHandshake({{"settings", {{"lives", 5}}},
                          {"abTestId", 4},
                          {"abTestGroup", "2"},
                          {"serverTime", 1'766'236'800'000},
                          {"gameSettings", {{"minClientVersion", 1.4}, {"adjustGiftEvent", "gift"}}}});
    int livesHeard = 0;
    // Copies the value while the listener runs; reading it after Start could not show that the
    // reply was applied first.
    ZepGm::Initialized().Add(world, [&] { livesHeard = Lives; });
    Start();

    EXPECT_EQ(livesHeard, 5);
    EXPECT_THAT(livesAtGate, ElementsAre(5));
    EXPECT_THAT(statuses, ElementsAre(Initializing, Initialized));
    EXPECT_EQ(Preferences::GetText("settings"), R"({"lives":5})");
    EXPECT_EQ(ZepGm::PlayerId(), TestTracker::PlayerId);
    EXPECT_EQ(ZepGm::Config()->AbTestId, 4);
    EXPECT_EQ(ZepGm::Config()->AbTestGroup, 2);
    EXPECT_EQ(ZepGm::GameSettings().AdjustGiftEventToken(), "gift");
    EXPECT_EQ(updatesRequired, 0);
    world.Advance(2s);
    // The handshake's 1,766,236,800,000 ms since the Unix epoch is 20 December 2025, 13:20:00 UTC,
    // and the 2 s advanced above make it 13:20:02.
    EXPECT_EQ(ZepGm::ServerTimeNow().ToString(), "12/20/2025 13:20:02");
}

TEST_F(StartUp, ABareReplyOpensTheGateWithDefaults) {
    // A null object and absent keys must both count as nothing sent: Lives stays 3 and the missing
    // group reads 0.
    tracker.SetHandshake({{"gameSettings", nullptr}, {"abTestId", 4}});
    Start();
    EXPECT_TRUE(ZepGm::IsInitialized());
    EXPECT_THAT(livesAtGate, ElementsAre(3));
    EXPECT_EQ(ZepGm::Config()->AbTestGroup, 0);
    EXPECT_FALSE(ZepGm::GameSettings().TrackProgress());
}

TEST_F(StartUp, AnOldVersionIsSentToItsStorePage) {
    // A minimum of 1.4 passes in the first test and 1.5 asks for an update here, so the client's
    // version lies from 1.4 up to, but not including, 1.5.
    tracker.SetHandshake({{"gameSettings", {{"minClientVersion", 1.5}}}});
    setup.storeAddress = "https://store.example/details";
    Start();
    EXPECT_EQ(updatesRequired, 1);
    ZepGm::OpenStorePage();
    // The store address gets the application's id appended as a query.
    EXPECT_THAT(world.Recorded().openedUrls, ElementsAre("https://store.example/details?id=com.example.game"));
}

TEST_F(StartUp, WithNothingListeningTheGateOpensAtOnceAndTheRetriesAreSilent) {
    ZephyrLog::ZepLog::IsDebugModeOn = false;
    setup.trackerUrl = "https://127.0.0.1:1/tracker";
    Start();
    PlayLevel(35s, 1);
    EXPECT_THAT(livesAtGate, ElementsAre(3));
    // Counts the requests of the start and the 35 s level together, so the retries have to be
    // spaced out and not sent every frame.
    EXPECT_THAT(world.Recorded().requests, SizeIs(4));
    EXPECT_EQ(WholeLog(), "");
}

TEST_F(StartUp, OfflineTheStoredCopyServesUntilTheTrackerIsReached) {
    Preferences::SetText("settings", R"({"lives":4})");
    // The minimum of 9 would demand an update if it were known at the gate. It comes after the
    // gate has opened on the stored copy, and then it must not interrupt the player.
    tracker.SetHandshake({{"settings", {{"lives", 5}}}, {"gameSettings", {{"minClientVersion", 9}}}});
    GoOffline();
    Start();
    EXPECT_THAT(world.Recorded().requests, IsEmpty());

    GoOnline();
    world.Advance(2s);
    EXPECT_EQ(Lives.Value(), 5);
    // Still one entry, and still 4: the late reply changes the setting but does not open the gate
    // again.
    EXPECT_THAT(livesAtGate, ElementsAre(4));
    EXPECT_THAT(statuses, ElementsAre(WaitingToConnectInternet, Initializing, Initialized));
    EXPECT_EQ(updatesRequired, 0);
}

TEST_F(StartUp, OfflineWithoutACopyTheDefaultsServe) {
    GoOffline();
    Start();
    EXPECT_THAT(livesAtGate, ElementsAre(3));
    // Tells a default apart from a delivered value that happens to equal it.
    EXPECT_FALSE(Lives.IsUpdated());
    EXPECT_TRUE(ZepGm::Config()->IsFirstSession());
    EXPECT_EQ(Preferences::GetText("gmInitialLaunchTime"), "01 January 2026");
}

TEST_F(StartUp, AStalledTrackerHoldsTheGateOnlyUntilTheFirstTimeOut) {
    tracker.Answer("initialize", TestTracker::Stall);
    world.UseLoopbackNetwork(50ms);
    Boot();
    AdvanceUntilSent("initialize");
    EXPECT_EQ(world.Recorded().requests.back().timeoutSeconds, 5);
    // The two advances lie on either side of the 5 s time-out: at 4.8 s the gate is still shut, at
    // 5.2 s it has opened without an answer.
    world.Advance(4.8s);
    EXPECT_THAT(livesAtGate, IsEmpty());
    world.Advance(0.4s);
    EXPECT_THAT(livesAtGate, SizeIs(1));

    tracker.Recover();
    world.UseLoopbackNetwork();
    AdvanceUntilSent("initialize");
    // The second try is given twice the time of the first.
    EXPECT_EQ(world.Recorded().requests.back().timeoutSeconds, 10);
    world.Step();
    // The gate opened at the first failure, yet the status goes on to Initialized once the tracker
    // answers.
    EXPECT_THAT(statuses,
                ElementsAre(Initializing, Failed, Initializing, RetryingToSolveConnectionProblems, Initialized));
}

TEST_F(StartUp, ATrackerWithABadCertificateIsToldNothing) {
    const TestTracker impostor{"DNS:elsewhere.example"};
    setup.trackerUrl = impostor.Url();
    // Trusting the impostor's own authority leaves the wrong name in its certificate as the only
    // ground for refusal.
    setup.caFile = impostor.AuthorityFile();
    Start();
    EXPECT_EQ(ZepGm::Status(), Failed);
    // A failed status alone could also follow from a rejected reply. The empty list shows that the
    // connection ended before any request was sent.
    EXPECT_THAT(impostor.Received("initialize"), IsEmpty());
}

TEST_F(StartUp, ATrackerWhoseAuthorityIsNotTrustedIsToldNothing) {
    // The reverse of the test above: the usual tracker, but no authority to vouch for it.
    setup.caFile.clear();
    Start();
    EXPECT_EQ(ZepGm::Status(), Failed);
    EXPECT_THAT(tracker.Received("initialize"), IsEmpty());
}

TEST_F(StartUp, NoHostileReplyIsAcceptedOrStopsTheRetries) {
    std::vector<std::string> replies = Rubbish();
    // The return code must be zero in an accepted form. 0.0 is refused although it equals zero,
    // while the text "0" is accepted at the end of this test.
    for (const char* code : {"0.0", "1", "null", "[0]", "99999999999999999999"})
        replies.push_back(fmt::format(R"({{"ServerReturnCode":{},"playerId":1}})", code));
    // A player id has to be a positive whole number; the last one is 2^64 - 1, beyond a signed
    // 64-bit integer.
    for (const char* id : {"null", "0", "1.5", "\"x\"", "{}", "true", "18446744073709551615"})
        replies.push_back(fmt::format(R"({{"ServerReturnCode":0,"playerId":{}}})", id));
    Boot();
    for (const std::string& reply : replies) {
        tracker.Answer("initialize", {.text = reply});
        // Also proves that the reply before did not stop the retries, since each pass needs a new
        // request to be sent.
        AdvanceUntilSent("initialize");
        world.Step();
        ASSERT_EQ(ZepGm::Status(), Failed) << reply.substr(0, 60);
    }

    // Valid where it must be, with a good code and id, and unusable in optional fields. These fall
    // back one by one: the list in place of settings leaves Lives at 3, and the minimum version of
    // 1e300 reads as 0.
    tracker.Answer("initialize", {.text = R"({"ServerReturnCode":"0","playerId":9,"abTestId":1e40,"settings":[7],
        "gameSettings":"{\"trackProgress\":{},\"minClientVersion\":1e300}","serverTime":9223372036854775807})"});
    world.Advance(45s);
    EXPECT_EQ(ZepGm::PlayerId(), 9);
    EXPECT_EQ(ZepGm::GameSettings().MinClientVersion(), 0);
    EXPECT_EQ(Lives.Value(), 3);
    EXPECT_THAT(tracker.Received("updateSessionData"), SizeIs(1));
}

TEST_F(StartUp, PauseAndFocusAreNotPassedOnDuringTheFirstStep) {
    std::vector<bool> pauses;
    ZepGmControllerBase::PauseStateChanged.Add(world, [&](bool isPaused) { pauses.push_back(isPaused); });
    Boot();
    // Comes before the first step, so neither the listener nor the stored time may see it. The
    // same call after 0.1 s reaches both, which is why one entry is expected.
    Scene::NotifyPause(true);
    EXPECT_FALSE(Preferences::HasKey("gmLastActiveAt"));
    world.Advance(0.1s);
    Scene::NotifyPause(true);
    EXPECT_THAT(pauses, ElementsAre(true));
    EXPECT_EQ(Preferences::GetText("gmLastActiveAt"), "01 January 2026");
}

TEST_F(StartUp, ConsentIsNeverWaitedForAndRequestedOnlyWhenAllowed) {
    tracker.SetHandshake(
        {{"settings", {{"idfaAuthorizationEnabled", false}, {"idfaAuthorizationWithCustomUi", true}}}});
    int callbacks = 0;
    int prompts = 0;
    ZepGmIDFAController::IDFACustomUiAuthorizationInitiated.Add(world, [&] { ++prompts; });
    ZepGmIDFAController::TryToInitiateAuthorization(true, true, {world, [&] { ++callbacks; }});
    ZepGmIDFAController::ExecuteCallback();
    // One run after both calls: the callback is neither lost nor repeated.
    EXPECT_EQ(callbacks, 1);
    ZepGmIDFAController::TriggerRequestAuthorization(true, true);
    EXPECT_TRUE(ZepGmIDFAController::IDFAAuthorizationRequested());

    // Cleared by hand so that the last check can tell whether the calls after Start set it again.
    // With idfaAuthorizationEnabled delivered as false, they must not.
    ZepGmIDFAController::SetIDFAAuthorizationRequested(false);
    Start();
    ZepGmIDFAController::TriggerRequestAuthorization(true, true);
    ZepGmIDFAController::RequestAuthorization(true, true);
    EXPECT_EQ(prompts, 1);
    EXPECT_FALSE(ZepGmIDFAController::IDFAAuthorizationRequested());
}

} // namespace

namespace {

// The game launches once per process, and a run that opened its gate must not open the next one's.
TEST(StartUpAcrossRuns, ALaterRunWaitsAtItsOwnGate) {
    {
        // The inner scope destroys the first rig before the second is built, so the two runs
        // follow each other in one process without overlapping.
        ClientRig first;
        first.Start();
    }
    ClientRig second;
    // Checked before Start, when only state left over from the first run could make it true.
    EXPECT_FALSE(ZepGmControllerBase::IsInitialized());
    second.Start();
    EXPECT_THAT(second.tracker.Received("initialize"), SizeIs(1));
}

} // namespace
