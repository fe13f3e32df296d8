/*
 * Shows starting, overriding, stopping and natural ending of routines on a timetable that
 * `OnStart` lays out in one go. Nested `Later` calls count from the moment the outer one fires, so
 * the override is due at 3 s and its stop at 6 s.
 */
#include "core/zephyr_coroutine_demo.hpp"

#include "core/coroutine_controller.hpp"
#include "core/zep_log.hpp"

using namespace Engine;

namespace ZephyrCoroutine::Demo {
namespace {

void ReportDeath(bool isStopped) {
    Log::Info(std::string{"RoutineWillDieItSelf died by itself. IsStopped: "} + ZephyrLog::TrueOrFalse(isStopped));
}

} // namespace

void ZephyrCoroutineDemo::OnStart() {
    CoroutineController::StartCoroutine(this, CountWithoutKey());
    Later(3, [this] {
        Log::Info("OVERRIDE!");
        CoroutineController::StartCoroutine(this, CountWithoutKey(), {.overrideIfExists = true});
        Later(3, [this] {
            Log::Info("STOP!");
            // No key was given at the start, so another routine made by the same method stands for
            // the one to stop.
            CoroutineController::StopCoroutine(CountWithoutKey());
        });
    });

    // The stop for this key is due at 9 s, one second before the action, so the error line shows
    // up only if stopping by key fails.
    CoroutineController::DoAfterGivenTime(10, {this, [] { Log::Error("This should NOT be shown!"); }}, {"killme"});
    Later(9, [] { CoroutineController::StopCoroutine("killme"); });

    Later(12, [this] {
        CoroutineController::StartCoroutine(this, Count("W Key #"), {"myKey"});
        Later(3, [] { CoroutineController::StopCoroutine("myKey"); });
    });
    // Due after the keyed count's stop at 15 s. Nothing stops this routine, so `ReportDeath`
    // should be told false.
    Later(18,
          [this] { CoroutineController::StartCoroutine(this, RoutineWillDieItSelf(), {.onFinished = &ReportDeath}); });
}

void ZephyrCoroutineDemo::Later(float realSeconds, std::function<void()> action) {
    CoroutineController::DoAfterGivenTime(realSeconds, {this, std::move(action)});
}

Routine ZephyrCoroutineDemo::CountWithoutKey() {
    co_await Count("W/O Key #");
}

Routine ZephyrCoroutineDemo::Count(std::string label) {
    // The loop has no end of its own: the routine counts until it is stopped or its owner is gone.
    for (int count = 1;; ++count) {
        co_await GameSeconds(1);
        Log::Info(label + std::to_string(count));
    }
}

Routine ZephyrCoroutineDemo::RoutineWillDieItSelf() {
    co_await GameSeconds(1);
}

} // namespace ZephyrCoroutine::Demo
