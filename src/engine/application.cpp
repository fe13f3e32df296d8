/*
 * Drives the program from launch through ticks to shutdown. A tick takes in platform events, tells
 * the scene about pause and focus, moves the clock, simulates if it is running, draws, and then
 * frees what has ended. Platform reports only set flags, which are compared with what the scene
 * was last told at two points of the tick, so a pause never begins halfway through the simulation.
 */
#include "engine/application.hpp"

#include "engine/animation/animator.hpp"
#include "engine/camera/virtual_camera.hpp"
#include "engine/math/random.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/physics.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/host.hpp"
#include "engine/platform/input.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/routine/routine_runner.hpp"
#include "engine/scene/per_run.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/tween_runner.hpp"

namespace Engine::Application {
namespace {

// The setters change only the reported flags; `isPaused` and `hasFocus` change when the scene is
// told.
struct State {
    std::string identifier;
    std::string version;
    std::filesystem::path dataFolder;
    bool isQuitRequested = false;
    bool isMinimised = false;
    bool isCovered = false;
    bool windowHasFocus = true;
    // As last announced to the scene.
    bool isPaused = false;
    bool hasFocus = true;
} state;

void AnnounceFocus(bool hasFocus) {
    // Telling the scene nothing when the value is unchanged lets `AnnounceChanges` call this twice
    // in a row.
    if (std::exchange(state.hasFocus, hasFocus) == hasFocus)
        return;
    if (!hasFocus)
        Input::PostRelease();
    Scene::NotifyFocus(hasFocus);
}

void AnnouncePause(bool isPaused) {
    if (std::exchange(state.isPaused, isPaused) == isPaused)
        return;
    if (isPaused)
        Input::PostRelease();
    Scene::NotifyPause(isPaused);
}

/// Focus is lost before a pause begins, and regained after it ends.
void AnnounceChanges() {
    const bool isPaused = state.isMinimised || state.isCovered;
    // A paused application counts as unfocused even if its window still has focus, so covering a
    // focused window announces the loss of focus and then the pause.
    const bool hasFocus = state.windowHasFocus && !isPaused;
    if (!hasFocus)
        AnnounceFocus(false);
    AnnouncePause(isPaused);
    AnnounceFocus(hasFocus);
}

void RunFixedSteps() {
    // A frame may run no step, one or several; each runs its updates, physics and waiting routines
    // before the next begins.
    while (Time::TakeFixedStep()) {
        Scene::RunFixedUpdates();
        Physics::Step();
        RoutineRunner::Resume(Wait::Phase::AfterFixedStep);
    }
}

void Simulate() {
    RunFixedSteps();
    Scene::RunStartHooks();
    Scene::RunUpdates();
    RoutineRunner::Resume(Wait::Phase::AfterUpdates);
    TweenRunner::Step();
    // Poses come after the updates and tweens but before the late updates, so that code there
    // bends this frame's pose instead of being overwritten by it.
    Animator::StepAll();
    Physics::Interpolate();
    Scene::RunLateUpdates();
    ParticleSystem::StepAll();
    // Last, so that the camera follows objects to where the late updates have left them.
    CameraDirector::StepAll();
}

void FreeEnded() {
    RoutineRunner::FreeEnded();
    Scene::FreeDestroyed();
}

void RunHooks(const std::vector<Action>& hooks) {
    for (const Action& hook : hooks)
        Log::Guarded(hook);
}

} // namespace

void Launch(const LaunchPlan& plan) {
    state = {.identifier = plan.identifier, .version = plan.version, .dataFolder = plan.dataFolder};
    Time::Start(Host::Current().Seconds());
    Input::Start();
    Preferences::Open(plan.dataFolder);
    // Seeded ahead of the hooks and the scene, so that what they draw follows from the plan's
    // seed.
    Random() = RandomStream{plan.seed};
    RunHooks(plan.beforeScene);
    if (plan.scene)
        Scene::Instantiate(plan.scene);
    RunHooks(plan.afterScene);
}

void Tick() {
    Host& host = Host::Current();
    host.PollEvents();
    const double now = host.Seconds();
    // Taken before `Time` is handed the new reading, and so still measured from the previous tick.
    const auto elapsed = static_cast<float>(now - Time::RealNow());
    // The tick that ends a pause may have waited long for it; that time is not part of the next frame.
    const bool wasPaused = state.isPaused;
    AnnounceChanges();
    // If a pause is announced at the start of tick 5 and lifted at the start of tick 8, ticks 5 to
    // 8 do not simulate and tick 9 does.
    const bool isRunning = !wasPaused && !state.isPaused;

    isRunning ? Time::BeginFrame(now) : Time::PassPaused(now);
    Input::BeginFrame();
    Device::DeliverAnswers();
    Ticked.Raise(elapsed);
    if (isRunning)
        Simulate();
    if (!state.isMinimised)
        host.Present();
    if (isRunning)
        RoutineRunner::Resume(Wait::Phase::EndOfFrame);
    // Changes made during the frame are announced now rather than at the next tick, and before the
    // freeing, so that objects destroyed in response go in this tick too.
    AnnounceChanges();
    FreeEnded();
    Preferences::Commit();
}

void Shutdown() {
    Scene::NotifyQuit();
    // The scene goes after the quit notification, which still finds its objects, and before the
    // preferences close, so that values written by hooks on the way out are not too late.
    Scene::Clear();
    RoutineRunner::Clear();
    TweenRunner::Clear();
    FreeEnded();
    Preferences::Close();
    RunScoped::EndRun();
}

const std::string& Identifier() {
    return state.identifier;
}

const std::string& Version() {
    return state.version;
}

const std::filesystem::path& DataFolder() {
    return state.dataFolder;
}

void Quit() {
    state.isQuitRequested = true;
}

bool IsQuitRequested() {
    return state.isQuitRequested;
}

bool IsPaused() {
    return state.isPaused;
}

bool IsMinimised() {
    return state.isMinimised;
}

bool HasFocus() {
    return state.hasFocus;
}

void SetMinimised(bool isMinimised) {
    state.isMinimised = isMinimised;
}

void SetFocus(bool hasFocus) {
    state.windowHasFocus = hasFocus;
}

void SetCovered(bool isCovered) {
    state.isCovered = isCovered;
}

} // namespace Engine::Application
