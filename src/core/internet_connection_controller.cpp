/*
 * Keeps a flag for network reachability and offers a one-off ping with a time limit. A polling
 * routine refreshes the flag and raises `StatusChanged` only when it flips, which is what actions
 * waiting for a connection rely on. A ping races its reply against a keyed timer, and whichever is
 * seen first decides the answer given to the callback. Both run through the coroutine controller
 * and belong to the process.
 */
#include "core/internet_connection_controller.hpp"

#include "core/coroutine_controller.hpp"
#include "core/zep_log.hpp"
#include "engine/platform/network.hpp"
#include "engine/scene/per_run.hpp"
#include "engine/time/time.hpp"

#include <fmt/format.h>

using namespace Engine;
using ZephyrCoroutine::CoroutineController;

namespace ZephyrUtils {
namespace {

constexpr float PollSeconds = 1;
constexpr auto PingKey = "PingRoutine";
constexpr auto SkipTimerKey = "PingSkipTimer";

const ZephyrLog::ZepLog Log{"InternetConnectionController", ZephyrLog::DebugLevels::Info};
struct Watch {
    bool isInitialized = false;
    bool hasConnection = false;
};
PerRun<Watch> watch;

void ReadReachability() {
    const bool isReachable = Network::CurrentReachability() != Network::Reachability::NotReachable;
    // The new state is stored before the event is raised, so a handler that asks `HasConnection`
    // sees the same value it was given.
    if (std::exchange(watch->hasConnection, isReachable) != isReachable)
        InternetConnectionController::StatusChanged.Raise(isReachable);
}

Routine PollReachability() {
    while (true) {
        ReadReachability();
        co_await RealSeconds(PollSeconds);
    }
}

void ReportReply(int milliseconds, const Callback<bool>& callback) {
    Log.Debug("Ping completed.");
    Log.Debug(fmt::format("Ping time: {}", milliseconds));
    // Both ends count as in time: with a limit of 100, replies of 0 and 100 succeed, while 101 and
    // -1 fail.
    if (milliseconds >= 0 && milliseconds <= InternetConnectionController::PingTimeOutDuration)
        return callback(true);
    Log.Error(fmt::format("Rateus Timeout. ping.time:{}", milliseconds));
    callback(false);
    // Asked first because stopping a key that nobody holds logs an error, and the timer may
    // already have fired.
    if (CoroutineController::IsCoroutineRunning(SkipTimerKey))
        CoroutineController::StopCoroutine(SkipTimerKey);
}

// The address is a copy, since the routine runs on after `PingGoogle` has returned. The callback
// is called from inside the routine, while it still holds its key, so a new ping begun there is
// refused.
Routine Probe(std::string address, Callback<bool> callback) {
    const double startedAt = Time::RealNow();
    const Operation<int> ping = Network::Ping(address);
    Log.Debug("Ping started");
    // Shared because a successful probe leaves its timer running, and the timer then sets the flag
    // after the probe's frame is gone.
    const auto isSkipped = std::make_shared<bool>(false);
    // The timer of a probe that has just succeeded may still hold the key.
    CoroutineController::DoAfterGivenTime(InternetConnectionController::PingTimeOutDuration / 1000.f,
                                          {Owner::Process(), [isSkipped] { *isSkipped = true; }},
                                          {.key = SkipTimerKey, .overrideIfExists = true});
    co_await Until([=] { return *isSkipped || ping.IsDone(); });

    // When reply and timer fall in the same frame the reply is used, and its own time still has to
    // pass the limit.
    if (ping.IsDone()) {
        ReportReply(ping.Result(), callback);
    } else {
        Log.Error("Ping failed.");
        callback(false);
    }
    Log.Debug(fmt::format("Watch time: {:.0f}", (Time::RealNow() - startedAt) * 1000));
}

} // namespace

void InternetConnectionController::Initialize() {
    if (std::exchange(watch->isInitialized, true))
        return;
    // The poller's first step comes a frame later; without this reading, `HasConnection` would be
    // false until then.
    ReadReachability();
    CoroutineController::StartCoroutine(Owner::Process(), PollReachability());
}

bool InternetConnectionController::HasConnection() {
    return watch->hasConnection;
}

void InternetConnectionController::DoAfterConnectionAvailable(Action action) {
    if (watch->hasConnection)
        action();
    else // The next change can only be to connected.
        StatusChanged.Once(action.OwnedBy(), action);
}

void InternetConnectionController::PingGoogle(Callback<bool> callback) {
    CoroutineController::StartCoroutine(Owner::Process(), Probe(PingTarget, std::move(callback)), {.key = PingKey});
}

} // namespace ZephyrUtils
