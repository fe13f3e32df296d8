/*
 * Links the game to the AppsFlyer SDK in both directions. On the way out, ad events, the first
 * session and consent decisions become SDK events through the static Report; those that need the
 * tracker's configuration wait behind an initialization gate. On the way in, a successful
 * conversion callback yields the attribution status, has the conversion data stored on a first
 * launch, queues the tracker's attribution update unless that is already done, and then raises
 * DeeplinkCheckCompleted. OnStart attaches the handlers before it starts the SDK.
 */
#include "services/attribution/zep_gm_apps_flyer_controller.hpp"

#include "engine/application.hpp"
#include "engine/log/log.hpp"
#include "engine/scene/per_run.hpp"
#include "services/ads/zep_ad_controller.hpp"
#include "services/analytics/ad_events.hpp"
#include "services/gm/zep_gm.hpp"
#include "services/gm/zep_gm_controller_base.hpp"
#include "services/gm/zep_gm_reporting.hpp"

#include <fmt/format.h>

using namespace ZephyrAd;
using namespace ZephyrGM;
using ZephyrGM::Models::IDFAAuthorizationStatus;
using ZephyrLog::TrueOrFalse;
namespace AdEvents = ZephyrAnalytics::AdEvents;
namespace AppsFlyer = Sdk::AppsFlyer;

namespace ZephyrGMAppsFlyer {
namespace {

/// What the tracker is not told of the conversion data.
constexpr std::array ExcludedFields{"click_time",     "is_branded_link",   "ts",
                                    "agency",         "http_referrer",     "af_cpi",
                                    "cost_cents_USD", "is_universal_link", "install_time",
                                    "iscache",        "af_click_lookback", "af_r",
                                    "clickid",        "is_first_launch",   "redirect_response_data",
                                    "orig_cost",      "match_type",        "retargeting_conversion_type",
                                    "af_message"};

const ZephyrLog::ZepLog Log{"ZepGMAppsFlyerController", ZephyrLog::DebugLevels::Debug};

/// Of this run's last consent prompt.
struct Prompt {
    bool isAtStart = false;
    bool isInitial = false;
    int count = 0;
};
Engine::PerRun<Prompt> lastPrompt;

// The status serves as an index, so the names must stand in the order of the enum's values.
// NotNecessary has no place in the table and is tested first; at() throws for any other value
// outside it.
const char* NameOf(IDFAAuthorizationStatus status) {
    constexpr std::array Names{"NotDetermined", "Restricted", "Denied", "Authorized"};
    return status == IDFAAuthorizationStatus::NotNecessary ? "NotNecessary"
                                                           : Names.at(static_cast<std::size_t>(status));
}

/// The SDK sends the flag as a boolean, and some of its versions as text.
bool IsFirstLaunch(const nlohmann::ordered_json& flag) {
    if (flag.is_string())
        return ParseText<bool>(flag.get<std::string>()).value_or(false);
    // A flag that is missing arrives as null, and null == true is false, as it is for the number
    // 1.
    return flag == true;
}

void ReportFirstSession() {
    if (!ZepGm::Config()->IsFirstSession())
        return;
    Log.Debug("Sending first session report...");
    ZepGMAppsFlyerController::Report("FirstSession", {{"Source", ZepGmConfig::GetNonEmptyRefSource()}});
    Log.Debug("First session report sent!");
}

void ReportAndLog(const std::string& eventName) {
    Log.Debug("Reported " + eventName);
    ZepGMAppsFlyerController::Report(eventName);
}

void OnInterstitialAttempted() {
    ReportAndLog(AdEvents::InterstitialAttempt);
}

void OnAdStarted(AdFormat format) {
    // ShowOf gives null for a format that has no event of this kind, and then nothing is sent.
    if (const char* eventName = AdEvents::ShowOf(format))
        ReportAndLog(eventName);
}

void OnAdRequestResult(AdFormat format, AdNetworkResult result) {
    if (AdEvents::IsBannerWatched(format, result))
        ZepGMAppsFlyerController::Report(AdEvents::BannerWatched);
}

void OnRewardedVideoFinished(const std::string& source, AdUserResult result) {
    if (source.empty())
        return Log.Warning("Video source is EMPTY!");
    Log.Debug("Video Source: " + source);
    ZepGMAppsFlyerController::Report(AdEvents::RewardedVideoDetails,
                                     {{"Reason", source}, {"Result", ZephyrAd::NameOf(result)}});
}

} // namespace

void ZepGMAppsFlyerController::OnStart() {
    // Attached only while consent is both needed and undecided; a status settled before this start
    // is not reported.
    if (ZepGmIDFAController::IsAuthorizationNeeded() &&
        ZepGmIDFAController::IDFAAuthorizationStatus() == IDFAAuthorizationStatus::NotDetermined)
        ZepGmIDFAController::AuthorizationStatusChanged.Add(this,
                                                            &ZepGMAppsFlyerController::OnAuthorizationStatusChanged);
    ZepAdController::InterstitialStartAttempted.Add(this, &OnInterstitialAttempted);
    ZepAdController::AdStarted.Add(this, &OnAdStarted);
    ZepAdController::RewardedVideoFinished.Add(this, &OnRewardedVideoFinished);
    ZepAdController::AdRequestResult.Add(this, &OnAdRequestResult);
    StartSdk();
    // This gate opens offline too.
    ZepGmControllerBase::DoAfterInitialized({this, &ReportFirstSession});
}

void ZepGMAppsFlyerController::StartSdk() {
    // What the SDK and the tracker answer, such as the attribution fields, may repeat the key.
    Engine::Log::Mask(DevToken);
    AppsFlyer::setIsDebug(false);
    Sdk::AppsFlyerAdRevenue::start({Sdk::AppsFlyerAdRevenue::Type::MoPub});
    if (const std::string& bundleIdentifier = Engine::Application::Identifier(); bundleIdentifier.empty())
        Log.Warning("Appsflyer cannot be initialized since AndroidId cannot be found in the project.");
    else
        AppsFlyer::initSDK(DevToken, bundleIdentifier, this);
    AppsFlyer::startSDK();
}

void ZepGMAppsFlyerController::Report(const std::string& eventName, const AppsFlyer::EventValues& values) {
    AppsFlyer::sendEvent(eventName, values);
}

void ZepGMAppsFlyerController::onConversionDataSuccess(const std::string& conversionData) {
    Log.Debug("didReceiveConversionData", conversionData);
    Log.Debug("AppsFlyerId: " + AppsFlyer::getAppsFlyerId());
    nlohmann::ordered_json data = AppsFlyer::CallbackStringToDictionary(conversionData);
    // Read before the loop, which erases this very field. If it is missing, operator[] adds it as
    // null, IsFirstLaunch gives false, and the loop removes the null again.
    const bool isFirstLaunch = IsFirstLaunch(data["is_first_launch"]);
    for (const char* field : ExcludedFields)
        data.erase(field);
    // Added ahead of the dump, so that the stored text has the id too.
    if (!data.contains("appsFlyerId"))
        data["appsFlyerId"] = AppsFlyer::getAppsFlyerId();
    if (isFirstLaunch) {
        Log.Debug("First Launch, writing conversion data");
        ZepGmConfig::SetConversionData(data.dump());
    }
    // Looked up after the dump, because operator[] adds a null af_status where there is none, and
    // that would end up in the stored text.
    const auto& status = data["af_status"];
    SetAttribution(status.is_string() ? status.get<std::string>() : "");
}

void ZepGMAppsFlyerController::onConversionDataFail(const std::string& error) {
    Log.Debug("didReceiveConversionDataWithError", error);
}

void ZepGMAppsFlyerController::onAppOpenAttribution(const std::string& attributionData) {
    Log.Debug("onAppOpenAttribution", attributionData);
}

void ZepGMAppsFlyerController::onAppOpenAttributionFailure(const std::string& error) {
    Log.Debug("onAppOpenAttributionFailure", error);
}

// With "Organic", IsDeeplinkSession is false and the event carries true, as a status is known.
// With "Non-organic" both are true. With an empty status IsDeeplinkSession is true, while the
// event carries false.
void ZepGMAppsFlyerController::SetAttribution(std::string status) {
    _afStatus = std::move(status);
    Log.Info(IsDeeplinkSession() ? "Valid Deeplink is FOUND!" : "Valid deeplink could NOT be found!");
    if (ZepGmConfig::IsAttributionUpdated())
        Log.Debug("Attribution is ALREADY updated!");
    else
        ZepGm::DoAfterInitialized({ZepGm::Reporting(), &ZepGmReporting::UpdatePlayerAttribution});
    // Comes last, as listeners may ask for the status, which has to be in place by then.
    SetIsDeeplinkCheckCompleted(true);
}

void ZepGMAppsFlyerController::SetIsDeeplinkCheckCompleted(bool isCompleted) {
    // Set before the event is raised, so a listener that asks IsDeeplinkCheckCompleted gets true.
    // Passing false only clears the flag, and each call with true raises the event again.
    _isDeeplinkCheckCompleted = isCompleted;
    if (isCompleted)
        DeeplinkCheckCompleted.Raise(!_afStatus.empty());
}

void ZepGMAppsFlyerController::OnAuthorizationStatusChanged(IDFAAuthorizationStatus status) {
    Log.Debug("Report Authorization status: ", NameOf(status));
    ReportAuthorization(NameOf(status));
}

// The prompt is stored first, because the report takes its details from there.
void ZepGMAppsFlyerController::OnNativeAuthorizationInitiated(bool atStart, bool isInitial, int count) {
    *lastPrompt = {.isAtStart = atStart, .isInitial = isInitial, .count = count};
    ReportAuthorization("Initiated");
}

void ZepGMAppsFlyerController::ReportAuthorization(const std::string& decision) {
    // The decision is captured by value, since the lambda can run after this call has returned.
    // Configuration and prompt are read when it runs: the configuration is there by then, and the
    // prompt is the latest one noted, not necessarily the one at the time of queueing.
    const auto send = [decision] {
        const Prompt& prompt = *lastPrompt;
        // A prompt noted with a count of 2 gives Result "Initiated" and Count "2"; a change to
        // Denied after it gives Result "Denied" with the same Count.
        const AppsFlyer::EventValues values{{"AbTestId", std::to_string(ZepGm::Config()->AbTestId)},
                                            {"AbTestGroup", std::to_string(ZepGm::Config()->AbTestGroup)},
                                            {"Result", decision},
                                            {"AtStart", TrueOrFalse(prompt.isAtStart)},
                                            {"IsInitial", TrueOrFalse(prompt.isInitial)},
                                            {"Count", std::to_string(prompt.count)}};
        std::string line = "ATTNativeOverlay event Reported!";
        for (const auto& [name, value] : values)
            line += fmt::format("\n{}: {}", name, value);
        Log.Debug(line);
        Report("ATTNativeOverlay", values);
    };
    ZepGm::DoAfterInitialized({this, send});
}

Engine::SceneObject& AddAttribution(Engine::SceneObject& parent, AttributionValues values) {
    return parent.AddChild("Attribution").Add<ZepGMAppsFlyerController>(std::move(values)).Object();
}

} // namespace ZephyrGMAppsFlyer
