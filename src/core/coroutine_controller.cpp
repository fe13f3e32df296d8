/*
 * Runs routines under string keys, one routine to a key, and announces the start and end of those
 * it tracks. A start first makes room for its key, then wraps the routine, starts it and files it
 * in the map; a stop or a natural end takes the entry out before the finish event is raised. The
 * delay functions build a small waiting routine, which takes the same path when it has a key and
 * goes straight to the runner when it has none.
 */
#include "core/coroutine_controller.hpp"

#include "core/zep_log.hpp"
#include "engine/routine/routine_runner.hpp"
#include "engine/scene/per_run.hpp"
#include "engine/time/time.hpp"

#include <map>

#include <fmt/format.h>

using namespace Engine;

namespace ZephyrCoroutine {
namespace {

const ZephyrLog::ZepLog Log{"CoroutineController", ZephyrLog::DebugLevels::Warning};
/// The keyed routines of this run.
PerRun<std::map<std::string, std::shared_ptr<ZepCoroutine>>> Coroutines;

void OnCoroutineFinished(ZepCoroutine& coroutine, bool isStopped) {
    // `StopCoroutine` has already taken the entry out and raises the event itself, so a stop is
    // not announced a second time here.
    if (isStopped)
        return;
    if (Coroutines->erase(coroutine.Key))
        CoroutineController::CoroutineFinished.Raise(coroutine, false);
    else
        Log.Error("Coroutine does NOT exist! Key: " + coroutine.Key);
}

/// Returns whether the key is free now.
bool MakeRoomFor(const std::string& key, bool overrideIfExists) {
    const auto holder = Coroutines->find(key);
    if (holder == Coroutines->end())
        return true;
    // A routine left behind by a destroyed level must not block the next level's.
    if (!overrideIfExists && !holder->second->IsOrphan()) {
        Log.Error(fmt::format("Coroutine ALREADY exists! Key: {}\nHint: You can override it or if you want multiple "
                              "instances then give this coroutine a key!",
                              key));
        return false;
    }
    Log.Info("Coroutine already exists! It will be OVERRIDEN! Key: " + key);
    // Takes the old entry out and announces its end before the new routine is even made.
    CoroutineController::StopCoroutine(key);
    return true;
}

/// `makeWait` is called at the first step, which is when a timed wait begins to count.
Routine CallAfter(std::function<Wait()> makeWait, Action action) {
    // Both callables are taken by value, so they live in the coroutine's own frame for as long as
    // the wait lasts.
    co_await makeWait();
    action();
}

void Schedule(std::function<Wait()> makeWait, Action action, DelayOptions options) {
    const bool isAbsent = action.OwnedBy() == Owner{};
    // Must be read before the action is moved into the routine below.
    const Owner owner = isAbsent ? Owner::Process() : action.OwnedBy();
    Routine routine = CallAfter(std::move(makeWait), std::move(action));
    // Every delay is a `CallAfter` routine, so a generated key would be the same for all of them
    // and a second delay would be refused. Those without a key therefore bypass the map, and raise
    // no events.
    if (options.key)
        CoroutineController::StartCoroutine(owner, std::move(routine), {options.key, options.overrideIfExists});
    else
        RoutineRunner::Start(owner, std::move(routine));
}

} // namespace

void CoroutineController::StartCoroutine(Owner owner, Routine routine, StartOptions options) {
    // Generated while `routine` is still whole; it is moved into the wrapper further down.
    const std::string key = options.key ? *options.key : GenerateKey(routine);
    if (!MakeRoomFor(key, options.overrideIfExists))
        return;
    Log.Debug("Coroutine will be started. Key: " + key);
    const auto coroutine = std::make_shared<ZepCoroutine>(key, std::move(routine), options.onFinished, owner);
    // Hooked up before the start. The first step comes only in the next frame, so the map entry is
    // in place before the routine can end by itself.
    coroutine->Finished.Once(&OnCoroutineFinished);
    coroutine->Start();
    (*Coroutines)[key] = coroutine;
    CoroutineStarted.Raise(*coroutine);
}

void CoroutineController::StopCoroutine(const std::string& key) {
    // Extracting first leaves the key free while `Stop` runs, and the node keeps the routine alive
    // until the event has been raised.
    const auto entry = Coroutines->extract(key);
    if (!entry)
        return Log.Error("Coroutine does NOT exist! Key: " + key);
    entry.mapped()->Stop();
    CoroutineFinished.Raise(*entry.mapped(), true);
    Log.Debug("Coroutine is STOPPED! Key: " + key);
}

void CoroutineController::StopCoroutine(const Routine& routine) {
    if (routine)
        StopCoroutine(GenerateKey(routine));
}

bool CoroutineController::IsCoroutineRunning(const std::string& key) {
    const auto entry = Coroutines->find(key);
    // Holding the key is not enough: an entry whose routine no longer runs gives false.
    return entry != Coroutines->end() && entry->second->Running();
}

bool CoroutineController::IsCoroutineRunning(const Routine& routine) {
    return IsCoroutineRunning(GenerateKey(routine));
}

std::string CoroutineController::GenerateKey(const Routine& routine) {
    return routine.FunctionName();
}

void CoroutineController::DoAfterGivenTime(float time, Action actionToInvoke, DelayOptions options) {
    const auto seconds = options.ignoreTimeScale ? RealSeconds : GameSeconds;
    Schedule([=] { return seconds(time); }, std::move(actionToInvoke), std::move(options));
}

void CoroutineController::DoAfterCondition(std::function<bool()> predicate, Action actionToInvoke,
                                           std::optional<std::string> key) {
    // There is no override here, so if the key is taken the action is dropped with an error in the
    // log.
    Schedule([predicate = std::move(predicate)] { return Until(predicate); }, std::move(actionToInvoke),
             {std::move(key)});
}

void CoroutineController::DoAfterFixedUpdate(Action actionToInvoke, std::optional<std::string> key,
                                             bool ignoreTimeScale) {
    DoAfterGivenTime(Time::FixedStep, std::move(actionToInvoke),
                     {.key = std::move(key), .ignoreTimeScale = ignoreTimeScale});
}

void EnumeratorExtensions::StartCoroutine(Routine routine, Owner owner, StartOptions options) {
    CoroutineController::StartCoroutine(owner, std::move(routine), std::move(options));
}

void EnumeratorExtensions::StopCoroutine(const Routine& routine) {
    CoroutineController::StopCoroutine(routine);
}

// Only the key decides what is stopped; the routine is ignored.
void EnumeratorExtensions::StopCoroutine(const Routine& /*routine*/, const std::string& key) {
    CoroutineController::StopCoroutine(key);
}

void ActionExtensions::DoAfterGivenTime(Action action, float time, std::optional<std::string> key) {
    CoroutineController::DoAfterGivenTime(time, std::move(action), {std::move(key)});
}

} // namespace ZephyrCoroutine
