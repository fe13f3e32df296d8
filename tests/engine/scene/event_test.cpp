/*
 * Checks which handlers run when an event changes, or loses their owners, while it is being
 * raised. The sums kept by two listeners tell which handlers were called and with what values.
 * Each handler is bound to an owner and stops running once that owner is destroyed.
 */
#include "engine/scene/behaviour.hpp"
#include "engine/scene/event.hpp"
#include "support/world.hpp"

using namespace Engine;

namespace {

class Listener : public Behaviour {
public:
    void Hear(int value) { sum += value; }
    void Count() { ++sum; }

    int sum = 0;
    Event<> Fell;
};

class Events : public WorldTest {
protected:
    Event<int> event;
    Ref<Listener> first = Scene::Create("first").Add<Listener>();
    Ref<Listener> second = Scene::Create("second").Add<Listener>();
};

TEST_F(Events, RunAHandlerOncePerAdditionAndRemoveOneAtATime) {
    event.Add(first, &Listener::Hear);
    event.Add(first, &Listener::Hear);
    event.Add(second, &Listener::Hear);
    event.Add(second, &Listener::Count);
    event.Raise(10);
    event.Remove(first, &Listener::Hear);
    event.Raise(100);

    // One of the two additions is gone by the second raise, so first has 10 + 10 + 100; second has
    // (10 + 1) + (100 + 1).
    EXPECT_EQ(first->sum, 120);
    EXPECT_EQ(second->sum, 112);
}

TEST_F(Events, RaiseOverASnapshot) {
    event.Once(first, [&] {
        event.Remove(second, &Listener::Hear);
        event.Add(first, &Listener::Hear);
    });
    event.Add(second, &Listener::Hear);
    event.Raise(1);
    event.Raise(10);

    // Changes made during a raise count from the next one: second still got the 1, and first got
    // only the 10.
    EXPECT_EQ(second->sum, 1);
    EXPECT_EQ(first->sum, 10);
    EXPECT_EQ(event.HandlerCount(), 1);
}

TEST_F(Events, SurviveTheirObjectBeingDestroyedByOneOfTheirHandlers) {
    bool hasDeadHandlerRun = false;
    first->Fell.Add(first, [&] { first->Object().Destroy(); });
    first->Fell.Add(first, [&] { hasDeadHandlerRun = true; });
    // Bound to second, so it still runs although the event belongs to the destroyed object.
    first->Fell.Add(second, &Listener::Count);
    first->After(NextFrame(), [&] { first->Fell.Raise(); });
    world.StepFrames(2);

    EXPECT_FALSE(hasDeadHandlerRun);
    EXPECT_EQ(second->sum, 1);
}

} // namespace
