/*
 * Builds six hints on a canvas, hidden at first, and hands them to one controller keyed by
 * tutorial type. Each hint is an inactive group with a "Content" child. The ring or trail goes
 * into the content first, then `Finish` adds the plate, words and hand and puts the hint's
 * behaviour on the group.
 */
#include "game/tutorials/tutorials_template.hpp"

#include "art/icons.hpp"
#include "art/widgets.hpp"
#include "engine/render/picture.hpp"
#include "game/tutorials/tutorial_controller.hpp"
#include "game/tutorials/tutorials.hpp"

namespace Game {
namespace {

using namespace Widgets;

/// Where the finger is, above the words.
const Vec2 Touch{0, 130};
/// Every hint's words sit on the same plate at the same size, never shrunk, so that a hint in capitals and one in
/// mixed case read as one voice. The size lets the longest hint fit the plate.
const Spot WordsPlate{{0, -190}, {1040, 128}};
constexpr float WordsSize = 74;

// Returns the content, not the group around it. `Finish` relies on that parent when it attaches
// the behaviour.
SceneObject& AddContent(SceneObject& canvas, std::string name) {
    SceneObject& hint = AddGroup(canvas, std::move(name)).SetActive(false);
    return AddRect(hint, "Content", {{0, 100}, {1000, 600}, Anchor::At(0.5f, 0.15f)}).Object();
}

template <class Hint, class... Values>
Ref<TutorialBase> Finish(SceneObject& content, Values... values) {
    Image& plate = AddImage(content, WordsPlate, Palette::Ink.WithAlpha(0.4f), {.cornerRadius = FullyRound});
    Label& text = AddHeading(plate.Object(), "", Spot::Fill({30, 0}), WordsSize);
    // The last field makes the fingertip the picture's pivot, so the tip, not the middle of the
    // hand, lies on `Touch`.
    Image& hand = AddPicture(content, Icons::Hand(), {Touch, {260, 260}, Anchor::Center, Icons::HandFingertip});
    return content.Parent()->Add<Hint>(TutorialValues{hand.Rect(), text}, values...);
}

SceneObject& AddRing(SceneObject& content) {
    const ImageStyle ring{.cornerRadius = FullyRound, .borderWidth = 12, .borderColor = Colors::White};
    return AddImage(content, {Touch, {150, 150}}, Palette::Sunflower.WithAlpha(0.8f), ring).Object();
}

/// Draws the way of the finger, which must stay within 300 pixels of `Touch`.
void AddTrail(SceneObject& content, const std::vector<Vec2>& way) {
    // 300 pixels each way plus a margin of 30, which leaves room for half of the 42-wide stroke: a
    // point at 300 is painted out to 321 of 330.
    constexpr int Side = 660;
    AddPicture(content,
               PaintedTexture(Side / 2, Side / 2, {},
                              [way](Picture& picture) {
                                  // Painted at half size with y turned to point down. The way's
                                  // origin moves to (330, -330) and scales to (165, 165), the
                                  // middle of the 330-pixel texture.
                                  picture.Scale({0.5f, -0.5f}).Translate({Side / 2, -Side / 2});
                                  // The wider dark stroke goes first and shows 9 pixels on each
                                  // side of the white one.
                                  picture.Stroke(Contour::Line(way), Palette::Ink.WithAlpha(0.55f), 42)
                                      .Stroke(Contour::Line(way), Colors::White, 24);
                              }),
               {Touch, {Side, Side}});
}

// While x swings once, y swings `1 + crossings` times: 0 gives an ellipse, 1 a figure of eight
// that crosses itself in the middle.
PathTutorialValues AddLoop(SceneObject& content, Vec2 size, float crossings) {
    constexpr int Steps = 40;
    std::vector<Vec2> way;
    PathTutorialValues values;
    // The last step is included, so the 41st point falls on the first and closes the loop.
    for (int step = 0; step <= Steps; ++step) {
        const float angle = 2 * Pi * static_cast<float>(step) / Steps;
        const Vec2 point = way.emplace_back(size * Vec2{std::cos(angle), std::sin(angle * (1 + crossings))});
        // The points are placed in the content and need `Touch` added. The trail's way does not,
        // because its picture is already centred there.
        values._pathTransforms.emplace_back(content.AddChild("Point", {.at = {Touch + point, 0}}));
    }
    AddTrail(content, way);
    return values;
}

SwipeTutorialValues AddSwipe(SceneObject& content, Vec2 from, Vec2 to) {
    AddTrail(content, {from, to});
    return {AddRect(content, "From", {Touch + from}), AddRect(content, "To", {Touch + to})};
}

} // namespace

void AddTutorials(SceneObject& canvas) {
    SceneObject& tap = AddContent(canvas, "Tap");
    SceneObject& hold = AddContent(canvas, "Hold");
    SceneObject& drag = AddContent(canvas, "Drag");
    SceneObject& coffin = AddContent(canvas, "Coffin");
    SceneObject& swipe = AddContent(canvas, "Swipe");
    SceneObject& sideways = AddContent(canvas, "SwipeHorizontal");
    AddRing(tap);
    // Arguments are evaluated before `Finish` runs, so loops, swipes and the hold ring join the
    // content ahead of the plate and hand. The tap ring is added above because `TapTutorial` takes
    // no values.
    canvas.Add<TutorialController>(TutorialControllerValues{{
        {TutorialType::Tap, Finish<TapTutorial>(tap)},
        {TutorialType::Drag, Finish<DragTutorial>(drag, AddLoop(drag, {240, 70}, 1))},
        {TutorialType::Glass, Finish<HoldTutorial>(hold, HoldTutorialValues{AddRing(hold)})},
        {TutorialType::Swipe, Finish<SwipeTutorial>(swipe, AddSwipe(swipe, {0, -20}, {0, 300}))},
        {TutorialType::Coffin, Finish<CoffinTutorial>(coffin, AddLoop(coffin, {80, 60}, 0))},
        {TutorialType::SwipeHorizontal, Finish<SwipeTutorial>(sideways, AddSwipe(sideways, {-260, 0}, {260, 0}))},
    }});
}

} // namespace Game
