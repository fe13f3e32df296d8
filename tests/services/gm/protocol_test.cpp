/*
 * Pins down what goes over the wire: the fields of each path and their order, the timeouts, how
 * often a report is sent, and which secrets may not surface. The tests make reports through the
 * public interface, let simulated time pass, and then compare the forms the tracker received with
 * the requests the world recorded. The expected forms are exact, so a new, missing or reordered
 * field fails here.
 */
#include "services/gm/client_fixture.hpp"

#include "support/temporary_folder.hpp"

using namespace Engine;
using namespace ZephyrGM;
using namespace testing;
using ZephyrUtils::Models::AdFormat;

namespace {

class Protocol : public ClientTest {
protected:
    /// `fields` are those after the common ones.
    void ExpectOneRequest(const std::string& path, float timeoutSeconds, TestTracker::Form fields) {
        // These three open every form, so they go in front of the path's own fields. The
        // comparison below also fails if the path received more than one form.
        fields.insert(fields.begin(), {{"clientApiVersion", "1.2"}, {"secretKey", Secret}, {"gameId", "7"}});
        EXPECT_THAT(tracker.Received(path), ElementsAre(fields)) << path;
        // The timeout is not part of the form, so it has to be looked up in the recorded requests.
        EXPECT_THAT(world.Recorded().requests,
                    Contains(AllOf(Field(&Network::Request::url, tracker.Url() + '/' + path),
                                   Field(&Network::Request::timeoutSeconds, timeoutSeconds))));
    }

    const std::pair<std::string, std::string> player{"playerId", "512884"};
};

TEST_F(Protocol, EveryPathCarriesItsFieldsInOrder) {
    tracker.SetHandshake({{"serverTime", 1'766'236'800'000}});
    Start();
    const std::string advertiserId = ZepGmConfig::AdvertisingId();
    ZepGm::PlayerProgress()->StartProgress();
    // Without encoding, the & and = would split the form into other fields. The tracker has to get
    // the text back unchanged, space and é included.
    ZepGmConfig::SetConversionData(R"({"a":"b&c=d é"})");
    ZepGm::Reporting()->UpdatePlayerAttribution();
    ZepGm::Reporting()->UpdatePushToken("token", "signal");
    ZepGm::Reporting()->UpdateAbTestAttributes(4, 2);
    ZepGm::Reporting()->SaveAdWatched({"Net", "Banner", 1, "group", "5.0", 0.1f});
    ZepGm::LiveTune()->ReportPerformance(6, 25, 58);
    world.Advance(1s);
    // Passing true forces the upload, although initialize has already carried the same id.
    ZepGm::Reporting()->UpdatePlayerAdvertisingId(true);
    world.Advance(30s);

    // The rig's version 1.4.3 is sent as 1.4.
    ExpectOneRequest("initialize", 5,
                     {{"platform", "2"},
                      {"environment", "3"},
                      {"deviceId", Device::InstallationId()},
                      {"userAge", "0"},
                      {"lang", "English"},
                      {"deviceModel", "Headless"},
                      {"deviceOs", "Headless 1.0"},
                      {"clientVersion", "1.4"},
                      {"advertiserId", advertiserId}});
    // The key joins the player's id and the tracker's time in seconds at which the record closed:
    // 1766236800 from the handshake plus 30 s of play gives 1766236830. The impressions are JSON
    // text within the record, hence the escaped quotes.
    ExpectOneRequest(
        "updateSessionData", 10,
        {player,
         {"sessionData", R"({"impressionDataList":[{"k":"512884_1766236830","d":30,"i":"{\"impressionDataList\":[)"
                         R"({\"n\":\"Net\",\"f\":\"Banner\",\"c\":1,\"g\":\"group\",\"v\":\"5.0\",\"r\":0.1}]}"}]})"},
         {"mediation", "1"}});
    ExpectOneRequest("updateSessionDataSuccess", 10, {{"keys", "512884_1766236830"}});
    ExpectOneRequest("updatePlayerProgress", 30,
                     {player, {"progress", R"([{"stepName":"GameStart","stepCount":1,"stepDuration":0,"status":1}])"}});
    ExpectOneRequest("performance", 60,
                     {{"deviceModel", "Headless"},
                      {"deviceOs", "Headless 1.0"},
                      {"qualitySetting", "6"},
                      {"initialFps", "25"},
                      {"finalFps", "58"}});
    ExpectOneRequest("updatePlayerAppsFlyerAttributes", 10, {player, {"conversionData", R"({"a":"b&c=d é"})"}});
    // Only the token goes out; the second argument of UpdatePushToken has no field here.
    ExpectOneRequest("updatePlayerPushAttributes", 10, {player, {"pushToken", "token"}});
    ExpectOneRequest("updatePlayerAbTestAttributes", 10, {player, {"abTestId", "4"}, {"abTestGroup", "2"}});
    ExpectOneRequest("updatePlayerAdvertiserId", 10, {player, {"advertiserId", advertiserId}});
}

TEST_F(Protocol, LegacyMarketingReportsCountsAndOnlyOnAPause) {
    tracker.SetHandshake({{"gameSettings", {{"legacyMarketingEnabled", true}}}});
    world.SetAdTrackingAllowed(false);
    Start();
    // Native has no counter in the legacy form, so four ads add up to two banners and one rewarded
    // video.
    for (const AdFormat format : {AdFormat::Banner, AdFormat::Banner, AdFormat::RewardedVideo, AdFormat::Native})
        ZepGm::Reporting()->SaveAdWatched(format);
    world.Advance(40s);
    Application::SetMinimised(true);
    world.StepFrames(2);

    ExpectOneRequest(
        "updateSession", 60,
        {player, {"duration", "40"}, {"rewardedWatched", "1"}, {"interstitialWatched", "0"}, {"bannerWatched", "2"}});
    // These are initialize and updateSession. The 40 s exceed the 30 s after which a session
    // record is otherwise sent, yet nothing may go before the pause.
    EXPECT_THAT(world.Recorded().requests, SizeIs(2));
    // With ad tracking denied, the advertiserId field that otherwise comes last is left out, not
    // sent empty.
    EXPECT_EQ(tracker.Received("initialize").at(0).back().first, "clientVersion");
    EXPECT_EQ(Preferences::GetText("gmRawImpressionData"), "{}");
}

TEST_F(Protocol, AttributesAreRetriedUntilTheyArriveOnceButAnAbTestReportIsNot) {
    Start();
    tracker.Answer(TestTracker::EveryPath, TestTracker::Outage);
    std::vector<bool> results;
    ZepGmConfig::SetConversionData("{}");
    ZepGmConfig::SetRefCampaign("spring");
    const auto uploadAll = [](bool isForced) {
        ZepGm::Reporting()->UpdatePlayerAttribution();
        ZepGm::Reporting()->UpdatePushToken("token", "");
        ZepGm::Reporting()->UpdatePlayerAdvertisingId(isForced);
    };
    world.StepFrames(2);
    uploadAll(true);
    ZepGm::Reporting()->UpdateAbTestAttributes(1, 1, {world, [&](bool isOk) { results.push_back(isOk); }});
    world.Advance(15s);
    tracker.Recover();
    // Follows Recover because that call takes back scripted replies.
    tracker.Answer("updatePlayerAppsFlyerAttributes", {.text = R"({"ServerReturnCode":0,"refSource":"ads"})"});
    world.Advance(20s);
    // Everything has arrived by now, so these unforced calls may not send anything again.
    uploadAll(false);
    world.Advance(1s);

    // Three forms for each path: two refused during the outage and the one that arrived.
    for (const char* path :
         {"updatePlayerAppsFlyerAttributes", "updatePlayerPushAttributes", "updatePlayerAdvertiserId"})
        EXPECT_THAT(tracker.Received(path), SizeIs(3)) << path;
    // The single false shows that the A/B test report failed once and was given up, even though
    // the tracker recovered later.
    EXPECT_THAT(results, ElementsAre(false));
    // The source comes from the tracker's reply. The reply names no campaign, so the stored one
    // has to survive.
    EXPECT_EQ(ZepGmConfig::GetNonEmptyRefSource(), "ads");
    EXPECT_EQ(ZepGmConfig::RefCampaign(), "spring");
}

TEST(Secrets, ReachNeitherTheLogNorTheDataFolderEvenWhenTheTrackerEchoesThem) {
    const TemporaryFolder folder;
    {
        // The rig lives in an inner block so that it is gone before the folder is read, and
        // whatever it writes while closing is searched too.
        ClientRig rig{folder.Path()};
        rig.Start();
        ZepGm::Reporting()->UpdatePushToken("private-push-token", "signal");
        rig.world.Advance(1s);
        rig.tracker.Answer(TestTracker::EveryPath, {400, std::string{"Bad form: secretKey="} + ClientRig::Secret});
        rig.PlayLevel(31s, 1);
        // "Bad form" and "Token: " prove that the echoed reply and the push token's line were
        // logged, so the secrets are missing because they were left out and not because nothing
        // was written.
        EXPECT_THAT(rig.WholeLog(), AllOf(HasSubstr("Bad form"), HasSubstr("Token: "),
                                          Not(HasSubstr(ClientRig::Secret)), Not(HasSubstr("private-push-token"))));
    }
    std::string stored;
    for (const auto& file : std::filesystem::directory_iterator{folder.Path()})
        stored += folder.Read(file.path().filename().string());
    // Finding gmDeviceId shows that the store did reach the disk, which gives the negative check
    // its meaning.
    EXPECT_THAT(stored, AllOf(HasSubstr("gmDeviceId"), Not(HasSubstr(ClientRig::Secret))));
}

} // namespace
