/*
 * Checks what the application tells the scene and how its clocks and pointer input behave from
 * launch to end. Each world is one run, so an inner scope ends a run within a test, and a second
 * world shows what carries over. Events are recorded in order in a list or summed up, then
 * compared after the world has stepped.
 */
#include "engine/platform/input.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/time/time.hpp"
#include "support/world.hpp"

using namespace Engine;
using testing::ElementsAre;

namespace {

// Shared by the witness and the launch hooks, so that one list shows their order. It outlives a
// world, so a test has to clear it first.
std::vector<std::string> calls;

class Witness : public Behaviour {
    void OnCreate() override { calls.emplace_back("create"); }
    void OnApplicationPause(bool isPaused) override { calls.emplace_back(isPaused ? "pause" : "resume"); }
    void OnApplicationFocus(bool hasFocus) override { calls.emplace_back(hasFocus ? "focus" : "blur"); }
    void OnApplicationQuit() override { calls.emplace_back("quit"); }
    void OnDestroy() override { calls.emplace_back("destroy"); }
};

TEST(Application, TellsTheSceneOfEachTurnOfItsLife) {
    calls.clear();
    {
        World world{{.beforeScene = {[] { calls.emplace_back("before"); }},
                     .scene = [](SceneObject& root) { root.Add<Witness>(); },
                     .afterScene = {[] { calls.emplace_back("after"); }}}};
        // Minimising takes the focus before it pauses, and restoring undoes this in reverse. Quit
        // and destroy come when the scope ends the world.
        Application::SetMinimised(true);
        world.Step();
        Application::SetMinimised(false);
        world.Step();
    }
    EXPECT_THAT(calls, ElementsAre("before", "create", "after", "blur", "pause", "resume", "focus", "quit", "destroy"));
}

TEST(Application, StopsGameTimeButNotRealTimeWhileCovered) {
    World world;
    float ticked = 0;
    Application::Ticked.Add(world, [&](float seconds) { ticked += seconds; });
    Application::SetCovered(true);
    world.Advance(5s);
    Application::SetCovered(false);
    // The first frame after uncovering adds nothing to game time, however long it is, so just the
    // last 10 ms count. Real time and Ticked get everything: 5 + 3 + 0.01 s.
    world.Step(3s);
    world.Step(10ms);

    EXPECT_NEAR(Time::Now(), 0.01, 1e-6);
    EXPECT_NEAR(Time::RealDelta(), 0.01, 1e-6);
    EXPECT_NEAR(Time::RealNow(), 8.01, 1e-6);
    EXPECT_NEAR(ticked, 8.01, 1e-3);
}

int fixedSteps = 0;

class FixedStepCounter : public Behaviour {
    void OnFixedUpdate() override { ++fixedSteps; }
};

TEST(Application, StartsItsClockAfreshAtALaunchAfterAnotherInTheSameProcess) {
    {
        World first;
        // Left at half speed on purpose: if it carried over, the second run would reach 0.5 s of
        // game time instead of 1 and take 25 fixed steps instead of 50.
        Time::SetScale(0.5f);
        first.Advance(5s);
    }
    World second{{.scene = [](SceneObject& root) { root.Add<FixedStepCounter>(); }}};
    // Reset after the launch, so that fixed steps counted before this point do not matter.
    fixedSteps = 0;
    second.Advance(1s);
    EXPECT_NEAR(Time::Now(), 1, 0.02);
    EXPECT_NEAR(fixedSteps, 50, 1) << "one every 0.02 s of game time";
}

TEST(Application, StartsEachRunWithItsClocksAtZeroAtNormalSpeedAndThePointerUp) {
    {
        World earlier;
        Time::SetScale(0.5f);
        earlier.Press({1, 1});
        earlier.Advance(5s);
        // Makes sure that the pointer really is down as the run ends; without that, the check in
        // the next run would prove nothing.
        ASSERT_TRUE(Input::IsPointerDown());
    }
    World world;
    EXPECT_EQ(Time::Now(), 0);
    EXPECT_EQ(Time::Frame(), 0);
    EXPECT_FALSE(Input::IsPointerDown());
    world.Step(10ms);
    EXPECT_NEAR(Time::Delta(), 0.01, 1e-6);
    EXPECT_NEAR(Time::RealNow(), 0.01, 1e-6);
}

TEST(Pointer, GivesOneGesturePerFrameAndLetsGoWhenFocusIsLost) {
    using enum PointerChange::Kind;
    World world;
    std::vector<PointerChange::Kind> kinds;
    Input::PointerChanged.Add(world, [&](PointerChange change) { kinds.push_back(change.kind); });
    world.Press({1, 1});
    world.MoveTo({2, 2});
    world.MoveTo({3, 3});
    world.Release();
    world.Press({4, 4});
    world.Step();
    // The two moves arrive as one, at the last position, and the second press waits for the next
    // step. The exchange empties the list for the next check.
    EXPECT_THAT(std::exchange(kinds, {}), ElementsAre(Down, Move, Up));
    EXPECT_EQ(Input::PointerPosition(), Vec2(3, 3));

    world.Step();
    // No release is sent, so the Up below comes from losing the focus.
    Application::SetFocus(false);
    world.Step();
    EXPECT_THAT(kinds, ElementsAre(Down, Up));
}

} // namespace
