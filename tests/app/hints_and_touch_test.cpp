/*
 * Checks how touches become drag events and how tutorial hints start, end and look. Each test runs
 * on a level that never completes, so no level end can interfere. The touch test logs the input
 * events as lines of text and compares their order; the hint tests play hints directly and read
 * the label, the callbacks and the log. Exact frame steps matter throughout, since several events
 * are due a frame after their cause.
 */
#include "game_flow.hpp"

#include "game/input/input_controller.hpp"
#include "game/tutorials/tutorial_controller.hpp"
#include "game/ui/crossfade_behaviour.hpp"

using namespace GameFlowTests;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

/// A level that never ends, with nothing on the screen but the in-game panel.
class HintsAndTouch : public GameFlow {
protected:
    // An assertion that fails here keeps the test body from running. The wait for the crossfade
    // comes on top of the one for the panel, so that a test starts with the fade over.
    void SetUp() override {
        RegisterTestLevel("Wait", std::nullopt);
        Launch({{"sequentialGameOrder", "Wait"}});
        ASSERT_TRUE(AwaitPanel(GameContentTypes::InGamePanel));
        ASSERT_TRUE(world->AdvanceUntil([] { return !CrossfadeBehaviour::Instance()->Object().IsActive(); }));
    }

    void RecordTouches() {
        using Input = InputController;
        // The handlers below copy this function, since it is gone when RecordTouches returns while
        // they stay subscribed.
        const auto note = [this](std::string what) { touches.push_back(std::move(what)); };
        Input::PointerDown.Add(*world, [=](Vec2 at) { note(fmt::format("down {} {}", at.x, at.y)); });
        Input::Pressed.Add(*world, [=](bool isPressed) { note(isPressed ? "pressed" : "released"); });
        Input::DragBegin.Add(*world, [=](Vec3 at) { note(fmt::format("begin {} {}", at.x, at.y)); });
        // Logged without positions, because the number of drag lines depends on the frames
        // stepped; Without strips them where the count does not matter.
        Input::Dragging.Add(*world, [=](Vec2, Vec2) { note("drag"); });
        Input::DragEnd.Add(*world, [=](const PointerEvent&) { note("end"); });
        Input::PointerUp.Add(*world, [=] { note("up"); });
    }

    // Takes the lines by value, so the recorded touches stay whole for the next check.
    static std::vector<std::string> Without(std::vector<std::string> lines, const std::string& line) {
        std::erase(lines, line);
        return lines;
    }

    static TutorialController& Hints() { return *TutorialController::Instance(); }
    // Needs an active hint, whose reference it follows unchecked.
    static Ref<Label> HintText() { return Hints().GetActiveTutorial()->Object().GetInChildren<Label>(); }

    std::vector<std::string> touches;
};

TEST_F(HintsAndTouch, ATapIsNoDragAndADragIsAnnouncedAFrameAfterItHasBegun) {
    RecordTouches();
    world->Tap({540, 1200});
    // Extra frames, so that a drag announced late by mistake would still show up in the list.
    world->StepFrames(5);
    EXPECT_THAT(touches, ElementsAre("down 540 1200", "pressed", "up", "released"));

    touches.clear();
    world->Press({540, 1200});
    world->Step();
    world->MoveTo({600, 1200});
    world->Step();
    // Measured from the press: the player has already steered before the drag is announced.
    EXPECT_THAT(touches, ElementsAre("down 540 1200", "pressed", "drag"));
    // One more frame brings the announcement. It carries 540, where the press was, and not 600,
    // where the pointer is by now.
    world->Step();
    EXPECT_THAT(Without(touches, "drag"), ElementsAre("down 540 1200", "pressed", "begin 540 1200"));
    world->Release();
    world->Step();
    // The drag ends last, after both the pointer and the pressed state have been let go.
    EXPECT_THAT(Without(touches, "drag"),
                ElementsAre("down 540 1200", "pressed", "begin 540 1200", "up", "released", "end"));

    // Released before the drag could be announced: its wait is called off, and no drag begins.
    touches.clear();
    world->Press({540, 1200});
    world->Step();
    world->MoveTo({600, 1200});
    world->Release();
    world->Step();
    // The wait runs as a named coroutine; if it outlived the release, it could announce a drag
    // with no finger down.
    EXPECT_FALSE(CoroutineController::IsCoroutineRunning("WaitForJoystick"));
    world->StepFrames(5);
    EXPECT_THAT(touches, Not(Contains("begin 540 1200")));
}

TEST_F(HintsAndTouch, OneHintAtATimeAndARefusedOneNeverCallsBack) {
    int firstEnded = 0;
    int secondEnded = 0;
    Hints().Play(TutorialType::Tap, {*world, [&] { ++firstEnded; }}, "FIRST");
    // Refused while the first hint is active: it logs an error, leaves the words alone and must
    // never run its callback.
    Hints().Play(TutorialType::Drag, {*world, [&] { ++secondEnded; }}, "SECOND");
    EXPECT_THAT(world->Logged(Log::Channel::Error), Contains("There is a tutorial which is currently running!"));
    EXPECT_EQ(HintText()->Text(), "FIRST");

    // The first press ends a tap hint; its end is heard a frame later, and only then may another begin.
    world->Tap({540, 1200});
    world->StepFrames(2);
    EXPECT_EQ(firstEnded, 1);
    EXPECT_FALSE(Hints().GetActiveTutorial());
    // Time enough for a wrongly kept second callback to fire.
    world->StepFrames(30);
    EXPECT_EQ(secondEnded, 0);

    // An empty text keeps the words that the hint had.
    Hints().Play(TutorialType::Tap, {}, "");
    // Still FIRST and not SECOND, so the refused hint did not leave its words behind either.
    EXPECT_EQ(HintText()->Text(), "FIRST");
    Hints().StopActiveTutorial();
    // Same frame as the stop: the old hint still counts as active, so this one is refused like the
    // second above.
    Hints().Play(TutorialType::Tap, {}, "TOO SOON");
    // The log keeps its earlier lines, so 2 means the first refusal and this one.
    EXPECT_EQ(std::ranges::count(world->Logged(Log::Channel::Error), "There is a tutorial which is currently running!"),
              2);
    world->StepFrames(2);
    EXPECT_FALSE(Hints().GetActiveTutorial());
    // The stop above had a hint to end and must not have warned. The next one has none, so the
    // same warning must now appear.
    EXPECT_THAT(world->Logged(Log::Channel::Warning), Not(Contains("There is not an active tutorial!")));
    Hints().StopActiveTutorial();
    EXPECT_THAT(world->Logged(Log::Channel::Warning), Contains("There is not an active tutorial!"));
}

TEST_F(HintsAndTouch, EveryHintShowsItsWordsInOneTypeAtOneSizeThatFitsThemAll) {
    using enum TutorialType;
    const std::vector<std::pair<TutorialType, std::string>> hints{{Drag, "DRAG TO MOVE"},
                                                                  {Drag, "DRAG TO LICK"},
                                                                  {Glass, "HOLD TO SEPARATE"},
                                                                  {Tap, "Tap To Match"},
                                                                  {Drag, "Drag To Start"},
                                                                  {Tap, "TAP ON A PLANK TO JUMP"},
                                                                  {Tap, "Tap when its green"},
                                                                  {Tap, "Select your prize"},
                                                                  {Drag, "DRAG TO SLEEP ALL"},
                                                                  {Drag, "Drag to Throw Cash"},
                                                                  {Drag, "DRAG TO SHOOT"},
                                                                  {Tap, "Tap To Start"},
                                                                  {SwipeHorizontal, "Swipe to Decide"},
                                                                  {Swipe, "Swipe To Throw"},
                                                                  {Coffin, "HOLD CIRCLE AND DRAG"},
                                                                  {Drag, "DRAG TO BURN"}};
    // Empty until the first hint has been seen. That hint is compared with itself and so passes;
    // each later one is compared with the hint before it, which makes all of them equal in the
    // end.
    std::optional<std::tuple<Font, float, float, Rgba>> look;
    for (const auto& [type, words] : hints) {
        Hints().Play(type, {}, words);
        const Label& text = *HintText();
        EXPECT_EQ(text.Text(), words);
        // Shrunk to fit, a long hint would look lighter than a short one.
        EXPECT_EQ(text.Layout().size, text.Format().size) << words;
        const auto own = std::tuple{text.Format().font, text.Format().size, text.Effects().outlineEms, text.Color()};
        EXPECT_EQ(own, look.value_or(own)) << words;
        look = own;
        // Without the stop and the two frames, the next Play would be refused and the label would
        // keep the old words.
        Hints().StopActiveTutorial();
        world->StepFrames(2);
    }
}

} // namespace
