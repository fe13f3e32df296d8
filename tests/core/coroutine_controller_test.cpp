/*
 * Runs routines and delayed actions through CoroutineController in a world stepped by hand, and
 * checks their order, their keys and what their callers are told. Controller events, the routines'
 * own lines and the callbacks all write to one story, so a single comparison covers both what
 * happened and in which order. A key admits one routine at a time, and refusals are read from the
 * error log.
 */
#include "core/coroutine_controller.hpp"
#include "core/coroutine_worker.hpp"
#include "core/zep_log.hpp"
#include "core/zephyr_coroutine_demo.hpp"
#include "engine/time/time.hpp"
#include "support/world.hpp"

using namespace Engine;
using namespace ZephyrCoroutine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Scheduler : public WorldTest {
protected:
    Scheduler() {
        ZephyrLog::ZepLog::IsDebugModeOn = true;
        CoroutineController::CoroutineStarted.Add(owner, [this] { story.emplace_back("started"); });
        CoroutineController::CoroutineFinished.Add(
            owner, [this](ZepCoroutine&, bool isStopped) { story.emplace_back(isStopped ? "stopped" : "finished"); });
    }

    // The name is taken by value so that the coroutine's frame holds it: the body starts only in a
    // later frame, when a caller's temporary is gone.
    Routine Work(std::string name, float seconds) {
        story.push_back(name + " begins");
        co_await RealSeconds(seconds);
        story.push_back(name + " ends");
    }

    static Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("broken");
    }

    Callback<bool> Told(const std::string& name) {
        // Copies the name, since the callback runs long after this call has returned.
        return {owner,
                [=, this](bool isStopped) { story.push_back(name + (isStopped ? " told true" : " told false")); }};
    }

    Action Say(const std::string& line) {
        return {owner, [=, this] { story.push_back(line); }};
    }

    // Leaves the story empty, so that the next check sees only what was added since.
    std::vector<std::string> Take() { return std::exchange(story, {}); }

    std::vector<std::string> story;
    Ref<SceneObject> owner = Scene::Create("owner");
};

TEST_F(Scheduler, StepsARoutineFromTheNextFrameAndRefusesASecondOfTheSameFunction) {
    CoroutineController::StartCoroutine(owner, Work("a", 1), {.onFinished = Told("a")});
    CoroutineController::StartCoroutine(owner, Work("b", 1), {.onFinished = Told("b")});
    // Starting is announced at once, though the body runs only from the next step. The second call
    // adds nothing but the error: the key comes from the function's name, not its arguments, and
    // is still in use. Its onFinished is not called later either.
    EXPECT_THAT(Take(), ElementsAre("started"));
    EXPECT_THAT(CoroutineWorker::Instance().ActiveCoroutines, ElementsAre("Scheduler::Work"));
    EXPECT_THAT(world.Logged(Log::Channel::Error),
                ElementsAre(testing::HasSubstr("ALREADY exists! Key: Scheduler::Work\n")));

    world.Step();
    EXPECT_THAT(Take(), ElementsAre("a begins"));
    world.Advance(1s);
    EXPECT_THAT(Take(), ElementsAre("a ends", "a told false", "finished"));
    EXPECT_THAT(CoroutineWorker::Instance().ActiveCoroutines, IsEmpty());
}

TEST_F(Scheduler, FreesAnOverriddenKeyAtOnceButTellsItsCallerOnlyWhenItsWaitIsOver) {
    CoroutineController::StartCoroutine(owner, Work("a", 15), {.onFinished = Told("a")});
    world.Step();
    Take();
    CoroutineController::StartCoroutine(owner, Work("b", 20), {.overrideIfExists = true});
    world.Advance(14s);
    EXPECT_THAT(Take(), ElementsAre("stopped", "started", "b begins"));
    // The first routine began its 15 s wait at the first step, so the wait ends here, after 14 +
    // 1. Only then is its caller told, and "a ends" is not written, as a stopped routine does not
    // go on.
    world.Advance(1s);
    EXPECT_THAT(Take(), ElementsAre("a told true"));
    // The routine is passed for its key alone. The second one, which waits 20 s, still holds that
    // key.
    EXPECT_TRUE(CoroutineController::IsCoroutineRunning(Work("", 0)));
}

TEST_F(Scheduler, CountsAKeyedDelayFromTheNextFrameAndEachDelayOnItsOwnClock) {
    // With game time standing still, the first delay cannot end during the test, while the two on
    // real time do.
    Time::SetScale(0);
    CoroutineController::DoAfterGivenTime(1, Say("game"), {.ignoreTimeScale = false});
    CoroutineController::DoAfterGivenTime(1, Say("keyed"), {"key"});
    CoroutineController::DoAfterGivenTime(1, Say("real"));
    CoroutineController::DoAfterFixedUpdate(Say("refused"), "key");
    CoroutineController::DoAfterCondition([] { return true; }, Say("refused"), "key");
    // Sixty frames make up the unkeyed delay's one second. The keyed delay is a routine that
    // begins to count a frame later, so it ends on frame 61, and it alone is announced as started
    // and finished.
    world.StepFrames(60);
    EXPECT_THAT(Take(), ElementsAre("started", "real"));
    world.Step();
    EXPECT_THAT(Take(), ElementsAre("keyed", "finished"));
    EXPECT_THAT(world.Logged(Log::Channel::Error), ElementsAre(testing::HasSubstr("ALREADY exists! Key: key\n"),
                                                               testing::HasSubstr("ALREADY exists! Key: key\n")));
}

TEST_F(Scheduler, DropsWhatADestroyedOwnerLeftPendingAndLetsItsKeyBeTaken) {
    const Ref<SceneObject> level = Scene::Create("level");
    // Reads the level itself, so asking it has to end with the level.
    const auto isMoved = [level] { return level->Position().x > 0; };
    CoroutineController::DoAfterCondition(isMoved, {level, [] { ADD_FAILURE(); }});
    CoroutineController::DoAfterCondition(isMoved, {level, [] { ADD_FAILURE(); }}, "key");
    CoroutineController::StartCoroutine(level, Work("old", 1));
    world.StepFrames(2);
    level->Destroy();
    // Runs the same function as "old" and so needs the same key, which the destroyed owner's
    // routine must have given up.
    CoroutineController::StartCoroutine(owner, Work("new", 1));
    world.Advance(2s);

    EXPECT_THAT(story, testing::Contains("new ends"));
    EXPECT_THAT(story, testing::Not(testing::Contains("old ends")));
    EXPECT_THAT(CoroutineWorker::Instance().ActiveCoroutines, IsEmpty());
}

TEST_F(Scheduler, FreesTheKeyOfARoutineThatFails) {
    CoroutineController::StartCoroutine(owner, Fail());
    world.ExpectExceptions(1);
    // The first frame starts the routine and the second resumes it into the throw. The failure
    // counts as finished, not stopped.
    world.StepFrames(2);
    EXPECT_THAT(story, ElementsAre("started", "finished"));
}

TEST_F(Scheduler, RunsItsDemo) {
    owner->Add<Demo::ZephyrCoroutineDemo>();
    world.Advance(20s);
    EXPECT_THAT(world.Logged(Log::Channel::Info),
                ElementsAre("W/O Key #1", "W/O Key #2", "OVERRIDE!", "W/O Key #1", "W/O Key #2", "STOP!", "W Key #1",
                            "W Key #2", "RoutineWillDieItSelf died by itself. IsStopped: False"));
    EXPECT_THAT(world.Logged(Log::Channel::Error), IsEmpty());
}

} // namespace
