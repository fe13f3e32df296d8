#include "services/gm/zep_gm_session_reporting.hpp"

#include "services/gm/stored_records.hpp"
#include "services/gm/tracker.hpp"
#include "services/gm/zep_gm.hpp"
#include "services/gm/zep_gm_controller_base.hpp"
#include "services/gm/zep_gm_idfa_controller.hpp"

#include <fmt/format.h>

using namespace Engine;
using namespace ZephyrGM::Models::UpdateSession;
using ZephyrUtils::Date;
using ZephyrUtils::Models::AdFormat;

namespace ZephyrGM {
namespace {

constexpr auto RawImpressionDataKey = "gmRawImpressionData";
constexpr auto SentImpressionDataKey = "gmSentImpressionData";
constexpr auto UpdatedSessionDataKeys = "gmUpdatedSessionDataKeys";
constexpr auto DurationKey = "gmSessionDuration";
constexpr auto RetrySessionDataKey = "RetrySessionData";
constexpr auto RetrySessionSuccessDataKey = "RetrySessionSuccess";
constexpr auto NoRecords = "{}";
constexpr auto NoDurationLine = "Duration can NOT be lower than 1!";
constexpr float SendIntervalGameSeconds = 30;
/// After a long time offline the records are sent a few at a time, as a tracker may refuse a large form.
constexpr std::size_t MostRecordsPerForm = 10;

const ZephyrLog::ZepLog Log{"ZepGmSessionReporting", ZephyrLog::DebugLevels::Debug};

int StoredDuration() {
    return std::max(Preferences::GetInt(DurationKey), 0);
}

void AddToStoredDuration(int seconds) {
    Preferences::SetInt(DurationKey, AddCounts(StoredDuration(), seconds));
}

void ClearImpressionData() {
    Preferences::SetText(RawImpressionDataKey, NoRecords);
    Preferences::SetInt(DurationKey, 0);
}

/// Moves the stored time and impressions, if there are any, into a new record. Gives all undelivered records.
SentSessionDataContainer PackRecords() {
    auto pending = SentSessionDataContainer::Load(SentImpressionDataKey);
    const int duration = StoredDuration();
    const std::string impressions = ImpressionDataContainer::Load(RawImpressionDataKey).ToJson();
    if (duration == 0 && impressions == NoRecords)
        return pending;

    const auto now = std::chrono::duration_cast<std::chrono::seconds>(ZepGm::ServerTimeNow() - Date::UnixEpoch());
    Log.Debug(fmt::format("NewSessionData: Duration: {}, ImpressionData: {} ", duration, impressions));
    pending.SentImpressionDataList.push_back(
        {fmt::format("{}_{}", ZepGm::PlayerId(), now.count()), duration, impressions});
    Preferences::SetText(SentImpressionDataKey, pending.ToJson());
    ClearImpressionData();
    return pending;
}

/// The oldest of the undelivered records, as many as one form carries.
SentSessionDataContainer FirstBatch(const SentSessionDataContainer& pending) {
    SentSessionDataContainer batch = pending;
    if (batch.SentImpressionDataList.size() > MostRecordsPerForm)
        batch.SentImpressionDataList.resize(MostRecordsPerForm);
    return batch;
}

/// `delivered` leads what is stored: only a report packs records, and one runs at a time.
void MarkDelivered(const SentSessionDataContainer& delivered) {
    std::string keys = Preferences::GetText(UpdatedSessionDataKeys);
    for (const SentSessionData& session : delivered.SentImpressionDataList)
        keys += (keys.empty() ? "" : ",") + session.Key;
    Preferences::SetText(UpdatedSessionDataKeys, keys);
    SentSessionDataContainer rest = SentSessionDataContainer::Load(SentImpressionDataKey);
    auto& records = rest.SentImpressionDataList;
    records.erase(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                         records.size(), delivered.SentImpressionDataList.size())));
    Preferences::SetText(SentImpressionDataKey, records.empty() ? NoRecords : rest.ToJson());
}

/// Keys delivered while the confirmation was in flight stand behind the confirmed ones, and stay.
void MarkConfirmed(const std::string& confirmed) {
    std::string keys = Preferences::GetText(UpdatedSessionDataKeys);
    if (keys.starts_with(confirmed))
        Preferences::SetText(UpdatedSessionDataKeys, keys.erase(0, confirmed.size() + 1));
}

} // namespace

ZepGmSessionReporting::ZepGmSessionReporting() {
    ZepGmIDFAController::IDFANativeUiAuthorizationInitiated.Add(this, &ZepGmSessionReporting::OnNativePromptShown);
    ZepGmIDFAController::AuthorizationStatusChanged.Add(this, [this] { HandleTimerAndReportSession(false); });
    ZepGmControllerBase::DoAfterInitialized({this, &ZepGmSessionReporting::OnGateOpened});
    ZepGm::DoAfterInitialized({this, &ZepGmSessionReporting::OnHandshake});
}

void ZepGmSessionReporting::OnGateOpened() {
    ZepGmControllerBase::PauseStateChanged.Add(this, &ZepGmSessionReporting::HandleTimerAndReportSession);
    ZepGmControllerBase::FocusStateChanged.Add(this, [this](bool hasFocus) { HandleTimerAndReportSession(!hasFocus); });
    // A window is closed without being paused first. The next run reports the time.
    ZepGmControllerBase::ApplicationQuit.Add(this, [this] { AddToStoredDuration(_stopwatch.TakeSeconds()); });
    _stopwatch.Start();
}

void ZepGmSessionReporting::OnHandshake() {
    if (ZepGm::GameSettings().LegacyMarketingEnabled())
        return;
    ReportSession(0, false);
    StartIntervalRoutine();
}

void ZepGmSessionReporting::OnNativePromptShown(bool atStart, bool /*isInitial*/, int /*count*/) {
    if (atStart)
        _stopwatch = {};
}

void ZepGmSessionReporting::HandleTimerAndReportSession(bool stop) {
    if (!stop)
        _stopwatch.Start();
    else if (_stopwatch.IsRunning())
        ReportSession(_stopwatch.TakeSeconds(), true);
}

void ZepGmSessionReporting::StartIntervalRoutine() {
    _intervalRoutine.Stop();
    _intervalRoutine = RoutineRunner::Start(this, ReportInIntervals());
}

Routine ZepGmSessionReporting::ReportInIntervals() {
    while (true) {
        co_await GameSeconds(SendIntervalGameSeconds);
        Log.Debug("Interval arrived. Send Session Data!");
        // Game time goes on in a window that has lost the focus, but that is not play.
        const bool isPlaying = _stopwatch.IsRunning();
        const int seconds = _stopwatch.TakeSeconds();
        if (isPlaying)
            _stopwatch.Start();
        ReportSession(seconds, true);
    }
}

void ZepGmSessionReporting::ReportSession(int durationSeconds, bool addToStored) {
    if (addToStored)
        AddToStoredDuration(durationSeconds);
    if (!ZepGm::IsInitialized())
        return;
    if (ZepGm::GameSettings().LegacyMarketingEnabled())
        return ReportSessionForLegacyMarketing();
    if (_report.IsRunning())
        return Log.Error("Task Is Already Running!");
    // Begins within the call: after a pause there is no next frame to begin in.
    _report = RoutineRunner::Start(this, ReportSessionForNewMarketing(addToStored));
}

Routine ZepGmSessionReporting::ReportSessionForNewMarketing(bool wasTimeAdded) {
    if (wasTimeAdded && StoredDuration() == 0)
        co_return Log.Error(NoDurationLine);
    _intervalRoutine.Stop();
    SentSessionDataContainer pending = PackRecords();
    if (pending.SentImpressionDataList.empty())
        co_return StartIntervalRoutine();

    for (; !pending.SentImpressionDataList.empty(); pending = SentSessionDataContainer::Load(SentImpressionDataKey)) {
        const SentSessionDataContainer batch = FirstBatch(pending);
        const std::string sessionData = batch.ToJson();
        Log.Debug("Sending Session Data:\n" + sessionData);
        const auto request =
            Tracker::PostForPlayer("updateSessionData", {{"sessionData", sessionData}, {"mediation", "1"}});
        co_await Utils::ExtensionMethods::GetAwaiter(request);
        if (!request.Result().IsOk()) {
            Log.Error(Tracker::FailureLine("ReportSessionForNewMarketing", request.Result()));
            co_return Tracker::Retry({this, [this] { ReportSession(0, false); }}, {.key = RetrySessionDataKey});
        }
        MarkDelivered(batch);
    }
    NotifyServerWithKeys();
    StartIntervalRoutine();
}

void ZepGmSessionReporting::ReportSessionForLegacyMarketing() {
    if (StoredDuration() == 0)
        return Log.Error(NoDurationLine);
    Tracker::PostForPlayer("updateSession",
                           {{"duration", std::to_string(StoredDuration())},
                            {"rewardedWatched", std::to_string(_adCounts.rewarded)},
                            {"interstitialWatched", std::to_string(_adCounts.interstitial)},
                            {"bannerWatched", std::to_string(_adCounts.banner)}},
                           Tracker::PatientTimeoutSeconds);
    _adCounts = {};
    ClearImpressionData();
}

void ZepGmSessionReporting::NotifyServerWithKeys() {
    if (Preferences::GetText(UpdatedSessionDataKeys).empty())
        return Log.Error("No keys to notify server!", "NotifyServer");
    ZephyrCoroutine::CoroutineController::StartCoroutine(this, ConfirmKeys());
}

Routine ZepGmSessionReporting::ConfirmKeys() {
    if (!ZepGm::IsInitialized())
        co_return Log.Error(Tracker::NotInitializedLine);
    for (std::string keys; !(keys = Preferences::GetText(UpdatedSessionDataKeys)).empty();) {
        Log.Debug("Sending UpdateSessionDataSuccess with: " + keys);
        const Network::Response response = co_await Tracker::Post("updateSessionDataSuccess", {{"keys", keys}});
        if (!response.IsOk()) {
            Log.Error(Tracker::FailureLine("NotifyServer", response));
            co_return Tracker::Retry({this, &ZepGmSessionReporting::NotifyServerWithKeys},
                                     {.key = RetrySessionSuccessDataKey});
        }
        Log.Debug("UpdateSessionDataSuccess successful");
        MarkConfirmed(keys);
    }
}

void ZepGmSessionReporting::SaveAdWatched(const ImpressionData& impression) {
    auto impressions = ImpressionDataContainer::Load(RawImpressionDataKey);
    impressions.Merge(impression);
    Preferences::SetText(RawImpressionDataKey, impressions.ToJson());
}

void ZepGmSessionReporting::SaveAdWatched(AdFormat format) {
    const auto count = [this](int& counter, const char* formatText) {
        ++counter;
        SaveAdWatched({.AdNetwork = "NaN", .AdUnitFormat = formatText, .WatchCount = 1});
        Log.Debug("Ad Watch is count");
    };
    switch (format) {
    case AdFormat::Banner:
        return count(_adCounts.banner, "Banner");
    case AdFormat::RewardedVideo:
        return count(_adCounts.rewarded, "Rewarded Video");
    case AdFormat::Interstitial:
        return count(_adCounts.interstitial, "Fullscreen");
    case AdFormat::None:
    case AdFormat::Native:
        return Log.Error(
            fmt::format("Enter a valid AdFormat! Current AdFormat: {}", format == AdFormat::None ? "None" : "Native"));
    }
}

} // namespace ZephyrGM
