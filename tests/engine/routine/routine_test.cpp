/*
 * Steps a test world frame by frame to pin down when an actor's routines resume and when they are
 * dropped. The routines append words to a list owned by the fixture, so the list shows which of
 * them got past their waits and in what order. An actor needs its pointer to that list set before
 * a routine of its own speaks.
 */
#include "engine/scene/behaviour.hpp"
#include "engine/time/time.hpp"
#include "support/world.hpp"

using namespace Engine;
using testing::ElementsAre;

namespace {

class Actor : public Behaviour {
public:
    Routine Say(std::string word, Wait wait) {
        co_await std::move(wait);
        said->push_back(word);
    }

    Routine SayBoth() {
        co_await Say("inner", NextFrame());
        said->push_back("outer");
    }

    Routine Vanish() {
        co_await NextFrame();
        Object().Destroy();
    }

    Routine VanishAndGoOn() {
        co_await Vanish();
        said->push_back("from the grave");
    }

    Routine SayResult(Operation<std::string> operation) { said->push_back(co_await operation); }

    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("broken");
    }

    std::vector<std::string>* said = nullptr;
};

class Routines : public WorldTest {
protected:
    Routines() { actor->said = &said; }

    std::vector<std::string> said;
    // The base class is constructed first, so there is a world to create the object in.
    Ref<Actor> actor = Scene::Create("actor").Add<Actor>();
};

TEST_F(Routines, WaitOnTheClockThatTheyName) {
    actor->Run(actor->Say("game", GameSeconds(1)));
    actor->Run(actor->Say("real", RealSeconds(1)));
    Time::SetScale(0.5f);
    // A step is a sixtieth of a second here, so 59 frames fall just short of one real second. At
    // half scale, a game second takes 120 frames.
    world.StepFrames(59);
    EXPECT_TRUE(said.empty());
    world.Step();
    EXPECT_THAT(said, ElementsAre("real"));
    world.Advance(1s);
    EXPECT_THAT(said, ElementsAre("real", "game"));
}

TEST_F(Routines, SeeAStallAsOneCappedStepOfGameTime) {
    world.Step(5s);
    EXPECT_FLOAT_EQ(Time::Delta(), Time::LongestStep);
    EXPECT_FLOAT_EQ(Time::RealDelta(), 5);
}

TEST_F(Routines, ResumeAtThePointOfTheFrameThatTheyAskFor) {
    actor->Run(actor->Say("end", EndOfFrame()));
    actor->Run(actor->SayBoth());
    actor->Run(actor->Say("fixed", NextFixedStep()));
    // 25 ms is long enough for a fixed step to run. The order comes from the phases of the frame,
    // not from the order of starting, and an outer routine goes on in the same frame in which the
    // inner one ends.
    world.Step(25ms);
    EXPECT_THAT(said, ElementsAre("fixed", "inner", "outer", "end"));
}

TEST_F(Routines, ResumeNoSoonerThanTheFrameAfterTheyStart) {
    // The condition holds from the outset, yet a routine started in the middle of one frame waits
    // for the next.
    actor->After(NextFrame(), [&] { actor->Run(actor->Say("at once", Until([] { return true; }))); });
    world.Step();
    EXPECT_TRUE(said.empty());
    world.Step();
    EXPECT_THAT(said, ElementsAre("at once"));
}

TEST_F(Routines, GetTheResultOfAnOperation) {
    const Operation<std::string> operation;
    actor->Run(actor->SayResult(operation));
    world.Advance(1s);
    operation.Complete("answer");
    world.Step();
    EXPECT_THAT(said, ElementsAre("answer"));
}

TEST_F(Routines, OutliveDisablingButNotDeactivation) {
    actor->Run(actor->Say("disabled", GameSeconds(1)));
    actor->Run(actor->Say("deactivated", GameSeconds(3)));
    actor->SetEnabled(false);
    world.Advance(2s);
    // The three-second routine would fall due in the next advance, but going inactive, even for an
    // instant, has already ended it.
    actor->Object().SetActive(false).SetActive(true);
    world.Advance(2s);
    EXPECT_THAT(said, ElementsAre("disabled"));
}

TEST_F(Routines, DieWithAllPendingWorkWhenOneOfThemDestroysTheObject) {
    // The outer routine awaits the one that destroys its object, so it must not be resumed.
    actor->Run(actor->VanishAndGoOn());
    actor->Run(actor->Say("sibling", NextFrame()));
    RoutineRunner::After(RealSeconds(1), {actor, [&] { said.emplace_back("delayed"); }});
    world.Advance(2s);
    EXPECT_TRUE(said.empty());
    EXPECT_EQ(RoutineRunner::Count(), 0);
}

TEST_F(Routines, EndAloneWhenTheyThrow) {
    const RoutineHandle failing = actor->Run(actor->Fail());
    actor->Run(actor->Say("next", NextFrame()));
    world.ExpectExceptions(1);
    world.StepFrames(2);
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_THAT(said, ElementsAre("next"));
}

TEST_F(Routines, KnowTheFunctionThatMadeThem) {
    EXPECT_EQ(actor->Say("", {}).FunctionName(), "Actor::Say");
}

} // namespace
