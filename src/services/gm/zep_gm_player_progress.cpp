/*
 * Times the player's steps and uploads the finished ones until the tracker has them. A step starts
 * in _running; StopProgress finalizes it and hands it to _finished, or to _waiting while an upload
 * is in flight. Upload sends _finished as one JSON text, then either forgets it or retries, and
 * lets the waiting steps in. StoreFinished keeps both lists across a restart, and pausing the game
 * stores the running steps too when the progress is persistent.
 */
#include "services/gm/zep_gm_player_progress.hpp"

#include "services/gm/stored_records.hpp"
#include "services/gm/tracker.hpp"
#include "services/gm/zep_gm.hpp"
#include "services/gm/zep_gm_controller_base.hpp"

#include <fmt/format.h>

using namespace Engine;
using ZephyrCoroutine::CoroutineController;

namespace ZephyrGM {
namespace {

constexpr auto PlayerProgressKey = "gmPlayerProgress";
constexpr auto NonFinalizedPlayerProgressKey = "gmNonFinalizedPlayerProgress";
constexpr auto GameStartKey = "gmProgressGameStart";
constexpr auto ProgressLevel = "gmProgressLevel";
constexpr auto RetryCoroutineKey = "gmRetrySendProgress";
constexpr auto SendCoroutineKey = "gmSendProgress";
constexpr auto GameStartStep = "GameStart";
constexpr float UploadTimeoutSeconds = 30;

const ZephyrLog::ZepLog Log{"ZepGm", ZephyrLog::DebugLevels::Debug};

int StoredLevel() {
    return Preferences::GetInt(ProgressLevel, 1);
}

bool IsGameStartClosed() {
    return Preferences::GetInt(GameStartKey) == 1;
}

/// Logs an error and gives nothing for a level that cannot exist.
std::optional<std::string> StepNameOf(int level) {
    // The width is a minimum: 7 gives L007 and 1234 gives L1234.
    if (level >= 1)
        return fmt::format("L{:03}", level);
    Log.Error("Level can NOT be lower than 1!");
    return std::nullopt;
}

void LogMissing(const std::string& stepName, std::string_view prefix) {
    Log.Error(fmt::format("Player progress with key {} does NOT exist!", stepName), prefix);
}

// Decides between forgetting and retrying. Any return code but -1 counts as delivered, even in a
// failed response, since the tracker has then seen the upload and would get it twice.
bool IsDelivered(const Network::Response& response) {
    Json reply;
    ZepGmHelper::GetServerResult(response.text, reply);
    // An error without a return code comes from a gateway: the tracker never saw the upload.
    if (!FindMember(reply, Tracker::ReturnCodeKey))
        return reply.is_object() && response.IsOk();
    return ReadMember<int>(reply, Tracker::ReturnCodeKey) != -1;
}

} // namespace

ZepGmPlayerProgress::ZepGmPlayerProgress(bool isPersistent) : _isPersistent(isPersistent) {
    ZepGmControllerBase::PauseStateChanged.Add(this, &ZepGmPlayerProgress::SetTimersPaused);
    ZepGmControllerBase::FocusStateChanged.Add(this, [this](bool hasFocus) { SetTimersPaused(!hasFocus); });
    // A window is closed without being paused first.
    ZepGmControllerBase::ApplicationQuit.Add(this, [this] { SetTimersPaused(true); });

    if (!IsGameStartClosed())
        StartProgress(GameStartStep);
    if (Preferences::HasKey(PlayerProgressKey)) {
        _finished = PlayerProgressCollection::Load(PlayerProgressKey);
        SendProgress();
    }
    if (_isPersistent && Preferences::HasKey(NonFinalizedPlayerProgressKey))
        _running = PlayerProgressCollection::Load(NonFinalizedPlayerProgressKey);
}

void ZepGmPlayerProgress::StartProgress() {
    StartProgress(StoredLevel());
}

void ZepGmPlayerProgress::StartProgress(int level) {
    const auto stepName = StepNameOf(level);
    if (!stepName)
        return;
    // The first level to start ends the GameStart step, and the stored flag keeps this from
    // happening twice.
    if (!IsGameStartClosed()) {
        Preferences::SetInt(GameStartKey, 1);
        StopProgress(GameStartStep, PlayerProgress::Success);
    }
    StartProgress(*stepName);
}

void ZepGmPlayerProgress::StartProgress(const std::string& stepName) {
    Log.Debug("Progress Started: " + stepName);
    // A persistent step may have been loaded from an earlier run, so starting it again goes on
    // with its time; otherwise a second start is only logged and the first one runs on.
    PlayerProgress* step = FindRunning(stepName);
    if (!step)
        _running.ProgressList.emplace_back(stepName);
    else if (_isPersistent)
        step->Resume();
    else
        Log.Error(fmt::format("Same progress with key: {}is ALREADY being tracked!", stepName));
}

void ZepGmPlayerProgress::StopProgress(int status) {
    StopProgress(StoredLevel(), status);
}

void ZepGmPlayerProgress::StopProgress(int level, int status) {
    if (const auto stepName = StepNameOf(level))
        StopProgress(*stepName, status);
}

void ZepGmPlayerProgress::StopProgress(const std::string& stepName, int status) {
    const PlayerProgress* running = GetNonFinalizedProgress(stepName);
    if (!running)
        return LogMissing(stepName, "StopProgress");
    Log.Debug(fmt::format("Progress Stopped.Name:{} Status:{}", stepName, status));
    // A copy, because erasing the step from the list leaves `running` dangling.
    PlayerProgress step = *running;
    step.Finalize(status);
    std::erase_if(_running.ProgressList, [&](const PlayerProgress& other) { return other.stepName == stepName; });
    // Left among the stored running steps, its time would be counted again by the next run.
    if (Preferences::HasKey(NonFinalizedPlayerProgressKey))
        StoreRunning();
    HandOver(step);
    // GameStart has no capital L, so it does not raise the level. A failed level does not either,
    // and the next StartProgress() without an argument then names the same level again.
    if (status == PlayerProgress::Success && stepName.find('L') != std::string::npos)
        Preferences::SetInt(ProgressLevel, AddCounts(StoredLevel(), 1));
}

void ZepGmPlayerProgress::PauseProgress() {
    PauseProgress(StoredLevel());
}

void ZepGmPlayerProgress::PauseProgress(int level) {
    if (const auto stepName = StepNameOf(level))
        PauseProgress(*stepName);
}

void ZepGmPlayerProgress::PauseProgress(const std::string& stepName) {
    if (PlayerProgress* step = GetNonFinalizedProgress(stepName))
        step->Pause();
}

void ZepGmPlayerProgress::ResumeProgress() {
    ResumeProgress(StoredLevel());
}

void ZepGmPlayerProgress::ResumeProgress(int level) {
    if (const auto stepName = StepNameOf(level))
        ResumeProgress(*stepName);
}

void ZepGmPlayerProgress::ResumeProgress(const std::string& stepName) {
    if (PlayerProgress* step = GetNonFinalizedProgress(stepName))
        step->Resume();
}

// Points into the list, so the result must not be kept past a change to _running.
PlayerProgress* ZepGmPlayerProgress::FindRunning(const std::string& stepName) {
    const auto step = std::ranges::find(_running.ProgressList, stepName, &PlayerProgress::stepName);
    return step == _running.ProgressList.end() ? nullptr : &*step;
}

PlayerProgress* ZepGmPlayerProgress::GetNonFinalizedProgress(const std::string& stepName) {
    PlayerProgress* step = FindRunning(stepName);
    if (!step)
        LogMissing(stepName, "GetNonFinalizedProgress");
    return step;
}

void ZepGmPlayerProgress::SetTimersPaused(bool isPaused) {
    for (PlayerProgress& step : _running.ProgressList) {
        if (!isPaused)
            step.Resume();
        else if (_isPersistent)
            step.SaveDuration();
        else
            step.Pause();
    }
    // After the loop, so that the stored steps carry the durations just saved.
    if (isPaused)
        StoreRunning();
}

void ZepGmPlayerProgress::HandOver(const PlayerProgress& step) {
    // While an upload runs, _finished must stay what was sent, because a delivery clears it whole.
    // A step added now would be lost unsent.
    if (CoroutineController::IsCoroutineRunning(SendCoroutineKey)) {
        _waiting.push_back(step);
    } else {
        _finished.Merge(step);
        SendProgress();
    }
    StoreFinished();
}

// The stored copy needs no update here: StoreFinished writes both lists together, and moving a
// step between them leaves their sum unchanged.
void ZepGmPlayerProgress::AdmitWaitingSteps() {
    for (const PlayerProgress& step : std::exchange(_waiting, {})) {
        Log.Debug(fmt::format("Adding Waiting Progress: {} to Finalized Dictionary", step.Key()));
        _finished.Merge(step);
    }
}

void ZepGmPlayerProgress::StoreFinished() const {
    // Merged into a copy, so that _finished still matches the running upload.
    PlayerProgressCollection undelivered = _finished;
    for (const PlayerProgress& step : _waiting)
        undelivered.Merge(step);
    undelivered.Store(PlayerProgressKey, PlayerProgressCollection::FiledBy::Key);
}

void ZepGmPlayerProgress::StoreRunning() const {
    if (_isPersistent)
        _running.Store(NonFinalizedPlayerProgressKey, PlayerProgressCollection::FiledBy::Name);
}

void ZepGmPlayerProgress::SendProgress() {
    if (_finished.ProgressList.empty())
        return Log.Error("PlayerProgressCollection is EMPTY", "SendProgress");
    // The text is made now and owned by the coroutine, so later changes to the list do not reach
    // it. The key is what HandOver looks for.
    CoroutineController::StartCoroutine(this, Upload(_finished.ToJson()), {.key = SendCoroutineKey});
}

Routine ZepGmPlayerProgress::Upload(std::string progress) {
    // Comes before the switch below: TrackProgress is false by default, so reading it too early
    // could throw everything away.
    if (!ZepGm::IsInitialized())
        co_return SendAfterHandshake();
    if (!ZepGm::GameSettings().TrackProgress())
        co_return DiscardAll();

    Log.Debug("Sending UpdatePlayerProgress request");
    const Network::Response response =
        co_await Tracker::PostForPlayer("updatePlayerProgress", {{"progress", progress}}, UploadTimeoutSeconds);
    const bool isDelivered = IsDelivered(response);
    if (!isDelivered || !response.IsOk())
        Log.Error(Tracker::RejectionLine("UpdatePlayerProgress", response));
    if (isDelivered)
        ForgetUploaded();
    // Only after ForgetUploaded, which empties _finished and would take these steps along.
    AdmitWaitingSteps();

    // Bound to the method and not to the text, so a retry builds its JSON anew and includes the
    // steps just admitted.
    const Action sendAgain{this, &ZepGmPlayerProgress::SendProgress};
    if (!isDelivered)
        Tracker::Retry(sendAgain, {.key = RetryCoroutineKey, .overrideIfExists = true});
    else if (!_finished.ProgressList.empty())
        CoroutineController::DoAfterFixedUpdate(sendAgain);
}

void ZepGmPlayerProgress::SendAfterHandshake() {
    Log.Error("ZepGm is NOT Initialized yet!");
    AdmitWaitingSteps();
    // The flag lets one callback stand for all sends tried before the handshake; it sends whatever
    // _finished holds by then.
    if (!std::exchange(_isAwaitingHandshake, true))
        ZepGm::DoAfterInitialized({this, &ZepGmPlayerProgress::SendProgress});
}

void ZepGmPlayerProgress::DiscardAll() {
    Log.Error("Player Progress is disabled in GM. Please enable it.");
    // With tracking off, the running steps go as well, and ForgetUploaded then clears the stored
    // copies.
    _waiting.clear();
    _running = {};
    ForgetUploaded();
}

void ZepGmPlayerProgress::ForgetUploaded() {
    _finished = {};
    StoreFinished();
    // Running steps still in memory are stored again at the next pause.
    if (_isPersistent)
        Preferences::Delete(NonFinalizedPlayerProgressKey);
}

} // namespace ZephyrGM
