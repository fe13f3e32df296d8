/*
 * Runs tweens, sequences and the routines that await them on a stepped world, and compares
 * positions and notes with values worked out from the elapsed time. The notes record which
 * callbacks ran and in what order. A tween belongs to its target and ends with it, while a
 * callback has an owner of its own, and several tests turn on that difference. Tweens move only
 * when the world steps or when they are completed by hand.
 */
#include "engine/tween/tween.hpp"

#include "engine/math/random.hpp"
#include "engine/routine/routine_runner.hpp"
#include "engine/scene/scene.hpp"
#include "engine/time/time.hpp"
#include "support/geometry.hpp"
#include "support/world.hpp"

using namespace Engine;
using testing::ElementsAre;

namespace {

struct Lamp : Component {
    Rgba color = Colors::Black;

    Rgba Color() const { return color; }
    void SetColor(Rgba value) { color = value; }
};

class Tweens : public WorldTest {
protected:
    Action Note(const std::string& note) {
        // The world owns the callback, so a missing note means that the tween dropped it and not
        // that the callback's owner was gone.
        return {world, [this, note] { notes.push_back(note); }};
    }
    // Linear, so that a position follows from the elapsed time alone.
    TweenHandle Slide(float x, float seconds) const { return Tween::MoveX(box, x, seconds).Ease(Ease::Linear); }
    float X() const { return box->Position().x; }

    Ref<SceneObject> box = Scene::Create("Box");
    std::vector<std::string> notes;
};

Routine SlideTwice(Ref<SceneObject> box) {
    // At 60 frames a second this takes 6.6 frames, so it ends between two frames and any pause
    // before the next slide would show.
    co_await Tween::MoveX(box, 1, 0.11f);
    co_await Tween::MoveX(box, 2, 0.5f);
    box->SetName("Arrived");
}

TEST(Eases, RunFromZeroToOneWithoutAJump) {
    // Goes through the eases by number, so one added after InOutFlash is not covered until this
    // limit moves.
    for (int ease = 0; ease <= static_cast<int>(Ease::InOutFlash); ++ease) {
        const auto at = [&](int step) { return Eased(static_cast<Ease>(ease), static_cast<float>(step) / 1000); };
        for (int step = 0; step < 1000; ++step)
            ASSERT_NEAR(at(step), at(step + 1), 0.02f) << "ease " << ease << " at " << step;
    }
    // An ease may overshoot: this one is a tenth past its goal here.
    EXPECT_NEAR(Eased(Ease::OutBack, 0.58f), 1.1f, 1e-3f);
}

TEST_F(Tweens, ReadTheirStartAfterTheDelayAndEaseOut) {
    Tween::Move(box, {10, 0, 0}, 1).Delay(1).OnStart(Note("start")).OnComplete(Note("end"));
    world.Advance(500ms);
    box->SetPosition({2, 0, 0});
    world.Advance(1s);
    // The start is the 2 that was set during the delay. Half way through, the default ease has
    // covered 1 - 0.5 * 0.5 = 0.75 of the distance: 2 + 0.75 * 8 = 8.
    EXPECT_NEAR(X(), 8, 0.01f);
    world.Advance(500ms);
    EXPECT_EQ(X(), 10);
    EXPECT_THAT(notes, ElementsAre("start", "end"));
    EXPECT_EQ(Tween::Count(), 0);
}

TEST_F(Tweens, OnlyRealTimeAndInstantOnesRunWhileTheGameIsPaused) {
    Time::SetScale(0);
    Slide(1, 0.1f);
    Tween::MoveY(box, 1, 0.1f).RealTime();
    Tween::MoveZ(box, 1, 0);
    Tween::After(0.5f, Note("called"));
    // Even a tween of no length waits for the world to step.
    EXPECT_EQ(box->Position(), Vec3(0));
    world.Advance(1s);
    EXPECT_EQ(box->Position(), Vec3(0, 1, 1));
    EXPECT_THAT(notes, ElementsAre("called"));
}

TEST_F(Tweens, LoopPauseAndChangeSpeed) {
    const TweenHandle tween =
        Slide(10, 1).Loops(Tween::Forever, Loop::BackAndForth).Snap().OnStepComplete(Note("loop"));
    world.Advance(1220ms);
    // The way back is 0.22 s old: 10 - 2.2 = 7.8, which snaps to 8.
    EXPECT_EQ(X(), 8);
    tween.Pause();
    world.Advance(1s);
    tween.Play().SetSpeed(2);
    world.Advance(500ms);
    // Half a second at double speed adds one second and the pause adds nothing, so the third pass
    // is at 2.2, which snaps to 2.
    EXPECT_EQ(X(), 2);
    EXPECT_EQ(notes.size(), 2u);
    tween.Complete();
    EXPECT_EQ(X(), 10);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(Tweens, AreKilledAndCompletedByTarget) {
    Lamp& lamp = box->AddChild("Lamp").Add<Lamp>();
    Slide(5, 1).Delay(1).OnComplete(Note("skipped"));
    Tween::Color(lamp, Colors::Red, 1).OnComplete(Note("red"));
    Tween::After(1, {box, Note("delayed")});
    // Completing applies even to a tween still in its delay, so the box jumps to 5 without a note.
    Tween::Complete(box, Callbacks::Skip);
    Tween::Complete(lamp);
    EXPECT_EQ(X(), 5);

    Tween::Fade(Ref<Lamp>{lamp}, 0, 1);
    Slide(0, 1);
    const TweenHandle outsider = Tween::Scale(Scene::Create("Other"), 2, 5);
    // Ends the tweens of the box and of the lamp on its child. The delayed call is bound to the
    // box but is not a tween of it, so it still comes.
    Tween::KillUnder(*box);
    world.Advance(2s);
    EXPECT_EQ(X(), 5);
    EXPECT_EQ(lamp.color, Colors::Red);
    EXPECT_THAT(notes, ElementsAre("red", "delayed"));
    EXPECT_TRUE(outsider.IsActive());
}

TEST_F(Tweens, DropPendingWorkWhenACallbackDestroysTheTarget) {
    const TweenSequence sequence = Tween::Sequence(box);
    sequence.Append(Slide(1, 0.1f))
        .Call({box, [this, sequence] { box->Destroy(); }})
        .Call(Note("next step"))
        .OnComplete(Note("sequence"));
    // Falls due just when the sequence destroys the box, so its completion is pending at that
    // moment.
    Tween::Scale(box, 2, 0.1f).OnComplete(Note("sibling"));
    Tween::Fade(&box->Add<Lamp>(), 0, 1).OnComplete(Note("component"));
    Tween::After(1, {box, Note("delayed")});
    // The world owns this routine, yet it ends too, because the tween it awaits dies with the box.
    const RoutineHandle routine = RoutineRunner::Start(world, SlideTwice(box));
    world.Advance(2s);
    EXPECT_FALSE(box);
    EXPECT_THAT(notes, ElementsAre());
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(Tween::Count(), 0);
}

TEST_F(Tweens, SurviveCallbacksThatThrowOrCompleteThem) {
    world.ExpectExceptions(1);
    // One exception is expected over three frames: the tween ends at the first throw, without
    // completing.
    Tween::Value(box, 0, 9, 1, [](int) { throw std::runtime_error("Broken"); }).OnComplete(Note("broken"));
    const TweenHandle tween = Slide(1, 1).OnComplete(Note("end"));
    // Completing a tween from its own update must neither run the update again without end nor
    // note the end twice.
    tween.OnUpdate(box, [tween] { tween.Complete(); });
    world.StepFrames(3);
    EXPECT_EQ(X(), 1);
    EXPECT_THAT(notes, ElementsAre("end"));
}

TEST_F(Tweens, AwaitedInARowMoveInEveryFrame) {
    RoutineRunner::Start(box, SlideTwice(box));
    while (X() < 2) {
        const float before = X();
        world.StepFrames(1);
        ASSERT_GT(X(), before);
    }
    // The routine gets one more frame to go on after its last tween.
    world.StepFrames(1);
    EXPECT_EQ(box->Name(), "Arrived");
}

TEST_F(Tweens, InASequencePlayInOrderAndLoopFromTheFirstStart) {
    for (const Loop loop : {Loop::Restart, Loop::BackAndForth}) {
        const bool restarts = loop == Loop::Restart;
        notes.clear();
        // The pass with Restart leaves the box at (8, 1, 0).
        box->SetPosition({});
        Tween::Sequence(box)
            .Append(Slide(4, 1))
            .Join(Tween::MoveY(box, 1, 0.5f))
            .Interval(1)
            .Call(Note("call"))
            .Append(Slide(8, 1))
            .Loops(2, loop);
        world.Advance(2500ms);
        // One pass lasts 1 + 1 + 1 = 3 s, so at 2.5 s the last slide is half way from 4 to 8.
        EXPECT_THAT(box->Position(), IsNear(Vec3(6, 1, 0)));
        world.Advance(1s);
        // At 3.5 s the second pass is half a second old. Restarting goes from 0 towards 4 again,
        // not from the 8 where the first pass ended; going back has come from 8 to 6.
        EXPECT_NEAR(X(), restarts ? 2 : 6, 0.01f);
        world.Advance(3s);
        EXPECT_EQ(box->Position(), restarts ? Vec3(8, 1, 0) : Vec3(0));
        // A call in a sequence is not repeated on the way back.
        EXPECT_EQ(notes.size(), restarts ? 2u : 1u);
    }
}

TEST_F(Tweens, TakeTheRightWayToTheirGoal) {
    struct Case {
        const char* name;
        Vec3 startTurn;
        // A function, so that the tween is made only after the box has been put in the starting
        // pose of its case.
        std::function<TweenHandle()> start;
        /// Where a point one metre ahead of the box is.
        Vec3 halfway;
        Vec3 end;
    };
    const Vec3 right{1, 0, 0};
    const Vec3 ahead{0, 0, 1};
    const Case cases[] = {
        {"shortest", {0, 270, 0}, [&] { return Tween::Rotation(box, {}, 1); }, Normalized(ahead - right), ahead},
        {"upside down",
         {180, 0, 0},
         [&] { return Tween::Rotation(box, {90, 0, 0}, 1); },
         Normalized(Vec3{0, -1, -1}),
         {0, -1, 0}},
        {"full", {}, [&] { return Tween::LocalRotation(box, {0, 540, 0}, 1, Turn::Full); }, -right, -ahead},
        {"quaternion",
         {},
         [&] { return Tween::Rotation(box, Euler({0, 90, 0}), 1); },
         Normalized(ahead + right),
         right},
        {"look", {}, [&] { return Tween::LookAt(box, {5, 0, 0}, 1); }, Normalized(ahead + right), right},
        {"jump", {}, [&] { return Tween::Jump(box, {4, 0, 0}, 3, 1, 1); }, {2, 3, 1}, {4, 0, 1}},
        {"path", {}, [&] { return Tween::Path(box, {{1, 0, 0}, {1, 3, 0}}, 1); }, {1, 1, 1}, {1, 3, 1}},
        {"curve",
         {},
         [&] { return Tween::Path(box, {{1, 1, 0}, {2, 0, 0}}, 1, PathShape::Curved); },
         {1, 1, 1},
         {2, 0, 1}},
        {"punch", {}, [&] { return Tween::PunchScale(box, Vec3{0.5f}, 1, 0); }, {0, 0, 1.5f}, ahead},
    };
    for (const Case& test : cases) {
        // The scale is not reset here, so each case has to leave it at 1, as the punch does by
        // settling back.
        box->SetPosition({}).SetEuler(test.startTurn);
        test.start().Ease(Ease::Linear);
        world.Advance(500ms);
        // One point shows position, turn and scale together. The path, for example, is 1 + 3 = 4
        // long, so half way is 2 along it: 1 to the right and 1 up, plus the metre ahead.
        EXPECT_THAT(box->ToWorld(ahead), IsNear(test.halfway)) << test.name;
        world.Advance(500ms);
        EXPECT_THAT(box->ToWorld(ahead), IsNear(test.end)) << test.name;
    }
}

TEST_F(Tweens, ShakeAndSettleWithoutTouchingTheGamesRandomNumbers) {
    // A copy of the stream, which gives the same next number as the game's own only if the shake
    // drew nothing from that one.
    RandomStream untouched = Random();
    Tween::ShakeRotation(box, Vec3{20}, 1);
    world.Advance(100ms);
    EXPECT_THAT(box->Forward(), testing::Not(IsNear(Axis::Forward)));
    world.Advance(1s);
    EXPECT_THAT(box->Forward(), IsNear(Axis::Forward));
    EXPECT_EQ(Random().Float(), untouched.Float());
}

} // namespace
