/*
 * Follows conversion data from the attribution SDK through the bridge into the stored config and
 * on to the tracker. A test scripts the SDK's data before Start, since it is delivered during
 * launch, or calls the bridge's callback itself. What the SDK was told is read from the journal,
 * and what was uploaded from the forms the tracker accepted, which needs Connect first.
 */
#include "core/zep_log.hpp"
#include "services/analytics/reporting_fixture.hpp"

using namespace testing;
using Engine::Log::Channel;
using ZephyrGM::ZepGmConfig;
using Bridge = ZephyrGMAppsFlyer::ZepGMAppsFlyerController;
namespace AppsFlyer = Sdk::AppsFlyer;

namespace {

class Attribution : public ReportingTest {
protected:
    /// The conversion data that the tracker has been sent.
    std::vector<std::string> Uploads() const {
        return tracker.Accepted("updatePlayerAppsFlyerAttributes", "conversionData");
    }
};

TEST_F(Attribution, AFirstSessionIsReportedOfflineAndIsOrganic) {
    Start();
    EXPECT_THAT(journal.Take(AppsFlyer::Service),
                ElementsAre(R"(set-debug {"isDebug":false})", R"(start-ad-revenue {"type":"MoPub"})",
                            R"(initialize {"bundleIdentifier":"com.example.test"})", "start",
                            R"(FirstSession {"Source":"Organic"})"));
    EXPECT_TRUE(Bridge::Instance()->IsDeeplinkCheckCompleted());
    EXPECT_FALSE(Bridge::Instance()->IsDeeplinkSession());
    EXPECT_THAT(ZepGmConfig::ConversionData(), HasSubstr("Organic"));
}

TEST_F(Attribution, TheFirstLaunchsDataIsStrippedAndUploadedOnceAfterTheHandshake) {
    *AppsFlyer::ScriptedConversionData =
        R"({"af_status":"Non-organic","ts":1,"is_first_launch":true,"campaign":"spring","af_message":"hi"})";
    Start();
    EXPECT_TRUE(Bridge::Instance()->IsDeeplinkSession());
    Connect();
    // A second delivery that is no first launch must neither replace the stored data nor cause
    // another upload.
    Bridge::Instance()->onConversionDataSuccess(R"({"af_status":"Organic","is_first_launch":false})");
    world.Advance(200ms);

    // The ts, is_first_launch and af_message fields are gone, the rest keep their order, and the
    // SDK's id is appended last.
    const std::string stripped =
        R"({"af_status":"Non-organic","campaign":"spring","appsFlyerId":")" + AppsFlyer::getAppsFlyerId() + "\"}";
    EXPECT_THAT(Uploads(), ElementsAre(stripped));
    EXPECT_EQ(ZepGmConfig::ConversionData(), stripped);
}

TEST_F(Attribution, AFirstLaunchFlagSentAsTextCountsAlike) {
    *AppsFlyer::ScriptedConversionData = R"({"af_status":"Organic","is_first_launch":"true"})";
    Start();
    EXPECT_EQ(ZepGmConfig::ConversionData(),
              R"({"af_status":"Organic","appsFlyerId":")" + AppsFlyer::getAppsFlyerId() + "\"}");
}

TEST_F(Attribution, ALaterLaunchUploadsWhatAnEarlierOneCouldNot) {
    // The data scripted below has no is_first_launch flag, so this stored text stays and is what
    // gets uploaded.
    ZepGmConfig::SetConversionData(R"({"campaign":"earlier"})");
    *AppsFlyer::ScriptedConversionData = R"({"af_status":"Organic"})";
    Start();
    Connect();
    EXPECT_THAT(Uploads(), ElementsAre(R"({"campaign":"earlier"})"));
}

TEST_F(Attribution, MalformedConversionDataEndsTheCheckWithoutAStatus) {
    Start();
    std::vector<bool> checks;
    Bridge::Instance()->DeeplinkCheckCompleted.Add(journal, [&](bool hasStatus) { checks.push_back(hasStatus); });
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    // Each text is bad in its own way: empty, not an object, invalid UTF-8, a number too large for
    // a double, a status and a flag of unusable values, and 100,000 nested arrays, which could
    // exhaust the stack of a recursive parser.
    const std::vector<std::string> texts{"",
                                         "[]",
                                         "{\"af_status\":\"\xFF\"}",
                                         R"({"af_status":1e999})",
                                         R"({"af_status":7,"is_first_launch":"maybe"})",
                                         R"({"is_first_launch":true,"deep":)" + deep + "}"};
    for (const std::string& text : texts)
        Bridge::Instance()->onConversionDataSuccess(text);
    // One false for each text: even an unreadable delivery has to end the check, or whoever waits
    // for it would wait for good.
    EXPECT_EQ(checks, std::vector<bool>(texts.size(), false));
    EXPECT_TRUE(Bridge::Instance()->IsDeeplinkSession());
}

TEST_F(Attribution, AConsentReportWaitsForTheTestGroup) {
    Start();
    // Reported while offline, before the handshake has brought a test group. The id 7 and group 2
    // expected below come from the fixture's handshake, so the entry can only be complete after
    // Connect.
    Bridge::Instance()->OnNativeAuthorizationInitiated(true, false, 3);
    Connect();
    EXPECT_EQ(journal.Take(AppsFlyer::Service).back(),
              R"(ATTNativeOverlay {"AbTestId":"7","AbTestGroup":"2","Result":"Initiated",)"
              R"("AtStart":"True","IsInitial":"False","Count":"3"})");
}

TEST_F(Attribution, TheDeveloperKeyIsNeitherLoggedNorStored) {
    ZephyrLog::ZepLog::IsDebugModeOn = true;
    Start();
    Connect();
    // These two assertions prove that the log and the data folder hold something to search.
    // Without them the negative checks below would also pass on empty ones.
    ASSERT_THAT(world.Logged(Channel::Warning), Contains(HasSubstr("didReceiveConversionData")));
    ASSERT_THAT(folder.Read(Sdk::Journal::FileName), HasSubstr("FirstSession"));
    for (const Channel channel : {Channel::Info, Channel::Warning, Channel::Error})
        EXPECT_THAT(world.Logged(channel), Each(Not(HasSubstr(DeveloperKey))));
    for (const auto& file : std::filesystem::directory_iterator{folder.Path()})
        EXPECT_THAT(folder.Read(file.path().filename().string()), Not(HasSubstr(DeveloperKey)));
}

} // namespace
