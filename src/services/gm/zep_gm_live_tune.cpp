/*
 * Finds the render quality at which the device holds its target frame rate. After the handshake,
 * Begin leads to LoadConfig, which applies a stored or received quality or falls back to
 * QuickTune. From then on TakeSnapshot measures, ApplyResult compares the last two snapshots, and
 * TakeSearchStep either moves the quality or settles it. Every quality change goes through
 * SetQualitySetting, which also ends the search when it would return to a quality already
 * measured. SetFinalQualitySetting stores the result, so the next run starts from it without
 * tuning.
 */
#include "services/gm/zep_gm_live_tune.hpp"

#include "core/internet_connection_controller.hpp"
#include "core/zep_log.hpp"
#include "engine/platform/screen.hpp"
#include "engine/time/time.hpp"
#include "services/gm/tracker.hpp"
#include "services/gm/zep_gm.hpp"

#include <fmt/format.h>

using namespace Engine;
using ZephyrCoroutine::CoroutineController;

namespace ZephyrGM {
namespace {

constexpr auto EnabledKey = "LiveTuneEnabled";
/// Both the stored result and the member of the handshake's reply.
constexpr auto QualitySettingKey = "qualitySetting";

/// Samples a second.
constexpr int SampleRate = 10;
constexpr int QuickSampleRate = 15;
constexpr int QuickSampleCount = 30;

// A device is weak when it is this slow at any quality, or that slow at a low one.
constexpr float MinInitialFpsLimit = 20;
constexpr float LowQualityFpsLimit = 40;
// Up to this quality the higher limit applies: 35 FPS at quality 4 marks a weak device, at quality
// 8 it does not.
constexpr int LowQuality = 5;
constexpr int WeakDeviceTargetFps = 30;

// Frame rates, and their changes from one snapshot to the next, as shares of the target.
constexpr float GoodEnoughShare = 0.75f;
constexpr float ReachedShare = 0.9f;
constexpr double AmpleShare = 0.95;
constexpr double BigGain = 0.3;
constexpr double BigLoss = -0.2;
constexpr double NoticeableChange = 0.05;

const ZephyrLog::ZepLog Log{"ZepGmLiveTune", ZephyrLog::DebugLevels::Debug};

Routine ReportPerformanceRoutine(int quality, int initialFps, int finalFps) {
    if (!ZepGm::IsInitialized())
        co_return Log.Error("ZepGm is NOT Initialized yet!");
    Log.Debug(
        fmt::format("PerformanceReport:\nplayerId:{}\ngameId: {}\nqualitySetting: {}\ninitialFps: {}\nfinalFps: {}",
                    ZepGm::PlayerId(), ZepGm::Config()->GameId(), quality, initialFps, finalFps));
    const Network::Form fields{{"deviceModel", ZepGmConfig::DeviceModel()},
                               {"deviceOs", ZepGmConfig::DeviceOs()},
                               {"qualitySetting", std::to_string(quality)},
                               {"initialFps", std::to_string(initialFps)},
                               {"finalFps", std::to_string(finalFps)}};
    const Network::Response response = co_await Tracker::Post("performance", fields, Tracker::PatientTimeoutSeconds);
    if (!response.IsOk())
        Log.Error(Tracker::RejectionLine("Performance report", response));
    else if (Json reply; ZepGmHelper::GetServerResult(response.text, reply))
        Log.Info("Performance report is sent!");
}

} // namespace

ZepGmLiveTune::ZepGmLiveTune() {
    ZepGm::DoAfterInitialized({this, &ZepGmLiveTune::Begin});
}

bool ZepGmLiveTune::IsLiveTuneEnabled() const {
    // With nothing stored the local switch counts as on, and the tracker's decides alone.
    return _isLiveTuneEnabledFromGameSettings && Preferences::GetInt(EnabledKey, 1) == 1;
}

void ZepGmLiveTune::SetIsLiveTuneEnabled(bool isEnabled) {
    Preferences::SetInt(EnabledKey, isEnabled);
}

void ZepGmLiveTune::Begin(const Json& /*reply*/, const ZepGmGameSettings& gameSettings) {
    _isLiveTuneEnabledFromGameSettings = gameSettings.LiveTuneEnabled();
    if (!IsLiveTuneEnabled())
        return;
    _initialWidth = Screen::Resolution().x;
    _initialHeight = Screen::Resolution().y;
    _source = LiveTuneSource::None;
    CoroutineController::DoAfterFixedUpdate({this, &ZepGmLiveTune::LoadConfig});
}

void ZepGmLiveTune::LoadConfig() {
    _isConfigApplied = ApplyLocalConfig();
    if (_isConfigApplied)
        return;
    if (!ZephyrUtils::InternetConnectionController::HasConnection())
        return QuickTune();
    // Begin does not keep the handshake's reply, so it is asked for again here.
    ZepGm::DoAfterInitialized({this, [this](const Json& reply, const ZepGmGameSettings&) {
                                   _isConfigApplied = ApplyRemoteConfig(reply);
                                   if (!_isConfigApplied)
                                       QuickTune();
                               }});
}

bool ZepGmLiveTune::ApplyLocalConfig() {
    const int quality = Preferences::GetInt(QualitySettingKey, -1);
    if (quality < 0)
        return false;
    _receivedQualitySetting = quality;
    // A stored quality is the end of an earlier search, so CanBeTuned refuses samples in this run.
    // TuningCompleted is not raised for it.
    _isTuningCompleted = true;
    Log.Debug(fmt::format("Local Config will be applied. QualitySetting: {}", quality));
    return ApplyConfig(quality);
}

bool ZepGmLiveTune::ApplyRemoteConfig(const Json& reply) {
    const auto quality = ReadMember<int>(reply, QualitySettingKey);
    if (!quality) {
        if (FindMember(reply, QualitySettingKey))
            Log.Error("Server returned MALFORMED QualitySetting");
        else
            Log.Debug("Server did NOT return any QualitySetting");
        return false;
    }
    // Unlike a stored quality, a received one leaves the tuning open, so snapshots can still
    // improve on it.
    _source = LiveTuneSource::Remote;
    _receivedQualitySetting = *quality;
    Log.Debug(fmt::format("Received QualitySetting from Server. QualitySetting: {}", *quality));
    return ApplyConfig(*quality);
}

bool ZepGmLiveTune::ApplyConfig(int quality) {
    Log.Info(fmt::format("Config will be applied. QualitySetting: {}", quality));
    SetQualitySetting(quality);
    return true;
}

// An unapplied snapshot blocks the next one, since a second would push out the pair that
// ApplyResult compares.
bool ZepGmLiveTune::CanBeTuned() const {
    if (!IsLiveTuneEnabled())
        Log.Debug("LiveTune is DISABLED");
    else if (_isTuningCompleted)
        Log.Debug("Tuning is already completed");
    else if (_waitingForApplyResult)
        Log.Warning("There is unapplied results. Snapshot will NOT be taken");
    else
        return true;
    return false;
}

void ZepGmLiveTune::QuickTune() {
    if (!CanBeTuned())
        return;
    Log.Debug("QuickTune is started. Taking sample");
    _fpsSampler.TakeSample(QuickSampleCount, QuickSampleRate, {this, &ZepGmLiveTune::OnQuickTuneSampled});
}

void ZepGmLiveTune::OnQuickTuneSampled(float averageFps) {
    // Noted under the quality it was measured at, so that a later step back to it is recognized as
    // a loop.
    RecordSample(_currentQualitySetting, averageFps);
    // With a target of 60, 46 FPS gives 0.77 and is left alone, while 45 gives exactly 0.75 and is
    // tuned: 45 * 9 / 60 + 1 = 7.75, so quality 8.
    if (averageFps / static_cast<float>(_targetFps) > GoodEnoughShare)
        return Log.Debug(fmt::format("Average FPS: {}, No need to QuickTune!", averageFps));
    _initialFps = static_cast<int>(averageFps);
    const int quality = CalculateQualitySetting(averageFps, _targetFps);
    Log.Debug(fmt::format("QuickTune is finished. Average FPS: {}, QualitySetting: {}", averageFps, quality));
    SetQualitySetting(quality);
}

void ZepGmLiveTune::TakeSnapshot(int seconds) {
    if (!CanBeTuned())
        return;
    Log.Debug("Taking Snapshot");
    _fpsSampler.TakeSample(seconds * SampleRate, SampleRate, {this, &ZepGmLiveTune::OnSnapshotSampled});
}

void ZepGmLiveTune::OnSnapshotSampled(float averageFps) {
    Log.Debug(fmt::format("## Average FPS: {}", averageFps));
    RecordSample(_currentQualitySetting, averageFps);
    // A QuickTune that found the rate too low has already set the initial rate, and that one is
    // kept.
    if (_fpsOnLastSnapshot <= 0 && _initialFps == -1) {
        _initialFps = static_cast<int>(averageFps);
        Log.Debug(fmt::format("Initial FPS: {}", _initialFps));
    }
    _fpsOnPreviousSnapshot = std::exchange(_fpsOnLastSnapshot, averageFps);
    _waitingForApplyResult = true;
}

void ZepGmLiveTune::ApplyResult() {
    if (_isTuningCompleted)
        return Log.Debug("Tuning is already completed");
    // The flag is cleared before the checks below, so an early return still lets the next snapshot
    // be taken.
    if (!std::exchange(_waitingForApplyResult, false))
        return Log.Debug("No Snapshot to Apply");
    // A stored or received quality is judged by the change between two snapshots, so the first one
    // after it settles nothing.
    if (_isConfigApplied && _fpsOnPreviousSnapshot < 0)
        return Log.Debug("Config applied but previous snapshot is NOT available. Wait for next capture.");

    // The lower target stays for the rest of the run: 18 FPS at quality 10 makes the target 30 and
    // the ratio 0.6 instead of 0.3.
    if (_fpsOnLastSnapshot <= (_currentQualitySetting <= LowQuality ? LowQualityFpsLimit : MinInitialFpsLimit))
        _targetFps = WeakDeviceTargetFps;
    const float ratio = _fpsOnLastSnapshot / static_cast<float>(_targetFps);
    // At the first snapshot the previous value is still -1, so 30 FPS counts as a gain of 31 / 60,
    // about 0.52, and the search goes on to its last branch.
    const float increase = (_fpsOnLastSnapshot - _fpsOnPreviousSnapshot) / static_cast<float>(_targetFps);
    Log.Debug(
        fmt::format("FpsToTarget: {},\nIncreaseInLastTry: {},\nFpsOnPreviousSnapshot: {},\nCurrentQualitySetting: {}",
                    ratio, increase, _fpsOnPreviousSnapshot, _currentQualitySetting));
    TakeSearchStep(ratio, increase);
}

// The order of the tests matters: an overshoot must be caught before a reached target ends the
// search, and a big loss before a small one, whose test it would also pass.
void ZepGmLiveTune::TakeSearchStep(float ratio, float increase) {
    // The last condition keeps out the first snapshot, whose gain is not a real one.
    if (ratio > AmpleShare && increase > BigGain && _fpsOnPreviousSnapshot >= 0) {
        Log.Debug("Target FPS is reached. But There was too big difference try higher value");
        SetQualitySetting(MidwayQuality(+1));
    } else if (ratio > ReachedShare) {
        Log.Debug("Target FPS is reached");
        SetFinalQualitySetting(_currentQualitySetting);
    } else if (std::abs(increase) < NoticeableChange) {
        Log.Debug(fmt::format("Nothing changed on last try, stay! targetFrameRate:{}", _fpsOnLastSnapshot));
        SetFinalQualitySetting(_currentQualitySetting);
    } else if (increase < BigLoss) {
        Log.Debug("Gone too bad, try lower value");
        SetQualitySetting(MidwayQuality(-1));
    } else if (increase < -NoticeableChange) {
        Log.Debug("Gone a little bad, go back and stay");
        SetQualitySetting(_previousQualitySetting);
        SetFinalQualitySetting(_currentQualitySetting);
    } else {
        Log.Debug("Got better");
        // The step goes down by at least one even if the formula gives more. At quality 1 it asks
        // for 0, which is clamped back to 1.
        SetQualitySetting(
            std::min(CalculateQualitySetting(_fpsOnLastSnapshot, _targetFps), _currentQualitySetting - 1));
    }
}

/// Halfway back to the previous quality; one `nudge` away where that would be no move at all.
int ZepGmLiveTune::MidwayQuality(int nudge) const {
    // Previous 10 and current 4 give 7; previous 5 and current 4 give 4.5, which rounds to the
    // even 4, so an upward nudge makes it 5.
    const auto midway = static_cast<int>(std::lrint((_previousQualitySetting + _currentQualitySetting) * 0.5));
    return midway == _currentQualitySetting ? midway + nudge : midway;
}

void ZepGmLiveTune::SetQualitySetting(int quality) {
    quality = std::clamp(quality, LowestQuality, HighestQuality);
    // The current quality has usually been sampled already, so it has to leave here before the
    // loop check. Listeners are still told, and the previous quality stays as it was.
    if (quality == _currentQualitySetting)
        return ApplyQualitySetting(quality);

    const bool isInLoop = HasSample(quality);
    if (isInLoop) {
        Log.Debug("We are in a loop, choose best sample and continue");
        // On a tie the quality measured first wins.
        const Sample best = std::ranges::max(_previousSamples, {}, &Sample::fps);
        Log.Debug(fmt::format("## BEST SAMPLE: QualitySetting: {}, FPS: {}", best.quality, best.fps));
        quality = best.quality;
        // SetFinalQualitySetting reads this for the frame cap, the report and the event, so it has
        // to belong to the chosen sample.
        _fpsOnLastSnapshot = best.fps;
    }
    Log.Debug(fmt::format("Set QualitySetting: {}", quality));
    _previousQualitySetting = std::exchange(_currentQualitySetting, quality);
    ApplyQualitySetting(quality);
    // Comes last, because ApplyQualitySetting puts the cap back to the search target and would
    // undo the final one.
    if (isInLoop)
        SetFinalQualitySetting(quality);
}

void ZepGmLiveTune::SetFinalQualitySetting(int quality) {
    _isTuningCompleted = true;
    Log.Info(fmt::format("Best value for Quality Setting is: {}, best FPS available: {}", quality, _fpsOnLastSnapshot));
    Preferences::SetInt(QualitySettingKey, quality);
    // The cap becomes the measured average, cut to a whole number: 57.8 gives 57.
    const auto fps = static_cast<int>(_fpsOnLastSnapshot);
    Time::SetTargetFrameRate(fps);
    // With nothing received the member is 0, below the lowest quality, so the source is then
    // Runtime.
    if (quality != _receivedQualitySetting)
        _source = LiveTuneSource::Runtime;
    ReportPerformance(quality, _initialFps, fps);
    TuningCompleted.Raise(quality, fps, _source);
}

void ZepGmLiveTune::ApplyQualitySetting(int quality) {
    Time::SetTargetFrameRate(_targetFps);
    Time::SetVerticalSync(false);
    QualitySettingsApplied.Raise(quality);
}

// A straight line from quality 1 at 0 FPS to quality 10 at the target: 30 of 60 gives 5.5, rounded
// to the even 6. Rates above the target are clamped to 10.
int ZepGmLiveTune::CalculateQualitySetting(float averageFps, int targetFps) {
    const float quality = averageFps * (HighestQuality - LowestQuality) / static_cast<float>(targetFps) + LowestQuality;
    return static_cast<int>(std::lrint(std::clamp<float>(quality, LowestQuality, HighestQuality)));
}

bool ZepGmLiveTune::HasSample(int quality) const {
    return std::ranges::count(_previousSamples, quality, &Sample::quality) > 0;
}

void ZepGmLiveTune::RecordSample(int quality, float averageFps) {
    // The first measurement at a quality stands, so each quality appears at most once in the list.
    if (HasSample(quality))
        return Log.Warning("Sample is ALREADY recorded");
    _previousSamples.push_back({quality, averageFps});
}

void ZepGmLiveTune::ReportPerformance(int quality, int initialFps, int finalFps) {
    CoroutineController::StartCoroutine(this, ReportPerformanceRoutine(quality, initialFps, finalFps));
}

} // namespace ZephyrGM
