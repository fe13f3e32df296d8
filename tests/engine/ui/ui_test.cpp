/*
 * Builds small canvases in a test world and checks them in two ways: by asking for layout, hits
 * and visibility, and by reading pixels from an offscreen picture. Pointer input is set on the
 * world and takes effect when it steps, so a press or a move is followed by a step before its
 * result is checked. Boxes are 400 by 400 in the middle of the screen unless a spot is given, and
 * later siblings lie above earlier ones.
 */
#include "engine/platform/screen.hpp"
#include "engine/render/offscreen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/mask.hpp"
#include "engine/ui/ui_query.hpp"
#include "support/geometry.hpp"
#include "support/world.hpp"

using namespace Engine;
using namespace testing;

namespace {

struct Recorder : Component, PointerHandler {
    void OnPointerEnter(const PointerEvent&) override { calls += "enter "; }
    void OnPointerDown(const PointerEvent&) override { calls += "down "; }
    void OnBeginDrag(const PointerEvent&) override { calls += "begin "; }
    void OnDrag(const PointerEvent& event) override {
        calls += "drag ";
        lastDrag = event;
    }
    void OnPointerUp(const PointerEvent&) override { calls += "up "; }
    void OnPointerClick(const PointerEvent&) override { calls += "click "; }
    void OnEndDrag(const PointerEvent&) override { calls += "end "; }
    void OnPointerExit(const PointerEvent&) override { calls += "exit "; }

    std::string calls;
    PointerEvent lastDrag;
};

class Ui : public WorldTest {
protected:
    Ui() { root.Add<Canvas>(); }

    static SceneObject& AddBox(SceneObject& parent, const Spot& spot = {.size = {400, 400}}) {
        return UiRect::Place(parent.AddChild("Box"), spot).Object();
    }

    Button& AddButton() {
        Button& button = AddBox(root).Add<Button>();
        button.Object().Add<Image>(Colors::Red);
        // The world owns this handler, so it does not depend on the button's life.
        button.Clicked.Add(world, [this] { ++clicks; });
        return button;
    }

    void DragTo(Vec2 position) {
        world.MoveTo(position);
        world.Step();
    }

    /// `offset` is from the middle of the screen.
    static Rgba Pixel(const Bitmap& shot, Vec2 offset) {
        // Scales screen units to the picture, so the offsets hold at any resolution of the
        // screenshot.
        const glm::ivec2 pixel = (Screen::Center + offset) / Screen::Size * Vec2{shot.width, shot.height};
        return shot.At(pixel.x, pixel.y);
    }

    SceneObject& root = Scene::Create("Canvas");
    const Vec2 middle = Screen::Center;
    int clicks = 0;
};

/// What is checked on the picture itself.
class UiDrawing : public Ui {};

TEST_F(Ui, ChildrenFollowTheirAnchorsWhenTheParentIsResized) {
    SceneObject& panel = AddBox(root, {{0, -100}, {400, 200}, Anchor::Top, {0.5f, 1}});
    SceneObject& inset = AddBox(panel, Spot::Fill({10, 10}));
    SceneObject& corner = AddBox(inset, {{-20, 20}, {40, 40}, Anchor::BottomRight});
    // The screen is 1080 by 2340. From the middle, x is 540 + 200 - 10 - 20 = 710; from the top, y
    // is 2340 - 100 - 200 + 10 + 20 = 2070.
    EXPECT_THAT(corner.Position(), IsNear(Vec3{710, 2070, 0}));

    panel.Get<UiRect>()->SetSize({600, 400});
    EXPECT_THAT(inset.Get<UiRect>()->Size(), IsNear(Vec2{580, 380}));
    // The panel's top edge stays put, so 200 more in height moves the corner down by 200, and half
    // of the extra width moves it right by 100.
    EXPECT_THAT(corner.Position(), IsNear(Vec3{810, 1870, 0}));

    corner.SetParent(root);
    corner.SetLocalScale(2);
    // The world position stays, but it is now measured from the bottom right of the screen: 810 -
    // 1080 = -270.
    EXPECT_THAT(corner.Get<UiRect>()->AnchoredPosition(), IsNear(Vec2{-270, 1870}));
    // Doubled in size, the box reaches 40 from its centre instead of 20.
    EXPECT_THAT(corner.Get<UiRect>()->WorldBounds().min, IsNear(Vec2{770, 1830}));
}

TEST_F(Ui, TheTopmostThingThatTakesPressesGetsThem) {
    SceneObject& first = AddButton().Object();
    SceneObject& second = AddButton().Object();
    Image& cover = AddBox(root).Add<Image>(Colors::Clear);
    EXPECT_TRUE(UiQuery::IsReachable(second));

    // Being flat in depth does not matter to a press; only having no width or height does, as
    // below.
    second.SetLocalScale({1, 1, 0});
    EXPECT_TRUE(UiQuery::IsReachable(second));
    second.SetLocalScale(0);
    EXPECT_TRUE(UiQuery::IsReachable(first));
    cover.SetTakesPresses(true);
    // The cover is clear and has no handler, yet it blocks the buttons below it without receiving
    // anything itself.
    EXPECT_FALSE(UiQuery::ReceiverAt(middle));
    // A canvas of its own with a higher order lifts the button above the cover, though it stays a
    // child of the root and goes when the root's canvas is disabled.
    first.Add<Canvas>(1);
    EXPECT_TRUE(UiQuery::IsReachable(first));
    root.Get<Canvas>()->SetEnabled(false);
    EXPECT_FALSE(UiQuery::HitAt(middle));
}

TEST_F(Ui, AGestureBubblesToAnAncestorAndStaysWithIt) {
    Recorder& recorder = root.Add<Recorder>();
    AddBox(root).Add<Image>().SetTakesPresses(true);
    world.Press(middle);
    // Four units are too few to begin a drag.
    DragTo(middle + Vec2{4, 0});
    EXPECT_EQ(recorder.calls, "enter down ");
    DragTo(middle + Vec2{30, 0});
    // The first drag is measured from the press, so the four units that went unreported are not
    // lost.
    EXPECT_THAT(recorder.lastDrag.delta, IsNear(Vec2{30, 0}));
    DragTo(middle + Vec2{300, 0});
    // The pointer is now outside the box, which reaches only 200 from the middle, but the gesture
    // stays with the handler that took it.
    EXPECT_THAT(recorder.lastDrag, FieldsAre(middle + Vec2{300, 0}, Vec2{270, 0}, middle));

    root.SetActive(false);
    DragTo(middle);
    world.Release();
    world.Step();
    // Once inactive, the recorder gets no further drag and no click, but up and end still arrive,
    // so a gesture that was begun is also closed.
    EXPECT_EQ(recorder.calls, "enter down begin drag exit drag up end ");
}

TEST_F(Ui, AButtonClicksOnlyOnAWillingReleaseOverIt) {
    Button& button = AddButton();
    world.Press(middle);
    DragTo({0, 0});
    world.Release();
    world.Step();

    world.Press(middle);
    world.Step();
    // Losing the focus ends the press, so regaining it must not produce a click.
    Application::SetFocus(false);
    world.Step();
    Application::SetFocus(true);

    button.SetInteractable(false);
    world.Tap(middle);
    EXPECT_EQ(clicks, 0);

    button.SetInteractable(true);
    // Runs after the counter, which was added first. The second tap then finds no button.
    button.Clicked.Add(&button, [&] { button.Object().Destroy(); });
    world.Tap(middle);
    world.Tap(middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiDrawing, AButtonAnswersDuringAPauseWithoutTouchingItsScale) {
    Button& button = AddButton();
    // Moved behind the button, so that green shows wherever the button is not drawn.
    AddBox(root, Spot::Fill()).Add<Image>(Colors::Green).Object().SetSiblingIndex(0);
    Application::SetCovered(true);
    world.StepFrames(2);
    // Four units inside the button's edge, which its pressed look draws back from.
    world.Press(middle + Vec2{196, 0});
    world.Step();
    EXPECT_THAT(Pixel(Offscreen::Screenshot(), {196, 0}), LooksLike(Colors::Green));
    EXPECT_EQ(button.Object().LocalScale(), Vec3{1});

    world.Release();
    world.Step();
    EXPECT_THAT(Pixel(Offscreen::Screenshot(), {196, 0}), LooksLike(Colors::Red));
    // The release counts although the button was drawn smaller at this point, since presses go by
    // its full box.
    EXPECT_EQ(clicks, 1);
}

TEST_F(Ui, ALabelKnowsItsLinksAndWhetherItIsSeen) {
    Label& label = AddBox(root).Add<Label>("plain");
    EXPECT_EQ(label.LinkAt(middle), std::nullopt);
    label.SetText("<link=\"a\">left</link> and <link=\"b\">right</link>");
    // The text is centred, so 120 to the right falls on the second link and the middle on the
    // plain word between the two.
    EXPECT_EQ(label.LinkAt(middle + Vec2{120, 0}), "b");
    EXPECT_EQ(label.LinkAt(middle), std::nullopt);

    Image& cover = AddBox(root).Add<Image>(Colors::Black.WithAlpha(0.5f));
    EXPECT_TRUE(UiQuery::IsVisible(label.Object()));
    cover.SetColor(Colors::Black);
    EXPECT_FALSE(UiQuery::IsVisible(label.Object()));
    // The box now ends at -500 + 200 = -300, wholly off the screen.
    label.Object().SetPosition({-500, 0, 0});
    EXPECT_FALSE(UiQuery::IsVisible(label.Object()));
}

TEST_F(UiDrawing, DrawsFramesFillsAndOutlinedText) {
    AddBox(root, Spot::Fill()).Add<Image>(Colors::Black);
    AddBox(root, {.size = {800, 800}})
        .Add<Image>(Colors::White.WithAlpha(0.5f),
                    ImageStyle{.cornerRadius = 100, .borderWidth = 20, .borderColor = Colors::Red});
    AddBox(root).Add<Label>("I", Colors::Green, TextFormat{.font = Font::Heading, .size = 400},
                            TextEffects{.outlineEms = 0.15f, .outlineColor = Colors::Red});
    AddBox(root, {{0, 700}, {400, 400}})
        .Add<Image>(Colors::Green, ImageStyle{.fillDirection = FillDirection::Radial})
        .SetFill(0.25f);
    AddBox(root, {{0, -700}, {400, 100}}).Add<Image>(Colors::Green).SetFill(0.5f);

    const Bitmap shot = Offscreen::Screenshot();
    // Half-clear white over black gives 0.5, and the border is just as clear. The corner at (390,
    // 390) is rounded away. The outline is 0.15 * 400 = 60 wide, which reaches above the letter at
    // (0, 170). A quarter of the radial fill covers the upper right, and half of the plain one
    // covers the left.
    const std::pair<Vec2, Rgba> expected[]{{{300, 0}, {0.5f, 0.5f, 0.5f}}, {{390, 0}, {0.5f, 0, 0}},
                                           {{390, 390}, Colors::Black},    {{0, 0}, Colors::Green},
                                           {{0, 170}, Colors::Red},        {{100, 800}, Colors::Green},
                                           {{100, 600}, Colors::Black},    {{-100, 800}, Colors::Black},
                                           {{-20, -700}, Colors::Green},   {{20, -700}, Colors::Black}};
    for (const auto& [offset, color] : expected)
        EXPECT_THAT(Pixel(shot, offset), LooksLike(color)) << PrintToString(offset);
}

TEST_F(UiDrawing, AMaskConfinesItsChildrenAndCutsAHoleInAnIris) {
    AddBox(root, Spot::Fill()).Add<Image>(Colors::Green);
    Image& iris = AddBox(root, Spot::Fill()).Add<Image>(Colors::Black, ImageStyle{.isCutOut = true});
    SceneObject& hole = AddBox(iris.Object()).Add<Mask>(FullyRound).Object();
    // Spans 100 to 500 from the middle, while the round mask ends at 200, so only a part of it
    // shows.
    AddBox(hole, {{300, 0}, {400, 400}}).Add<Image>(Colors::Red).SetTakesPresses(true);

    const Bitmap open = Offscreen::Screenshot();
    EXPECT_THAT(Pixel(open, {-180, 0}), LooksLike(Colors::Green));
    EXPECT_THAT(Pixel(open, {180, 0}), LooksLike(Colors::Red));
    EXPECT_THAT(Pixel(open, {180, 180}), LooksLike(Colors::Black));
    EXPECT_TRUE(UiQuery::HitAt(middle + Vec2{180, 0}));
    // Inside the red box but about 255 from the middle, and so outside the circle: the mask
    // confines presses as well as drawing.
    EXPECT_FALSE(UiQuery::HitAt(middle + Vec2{180, 180}));

    // A hole without size closes the iris completely.
    hole.Get<UiRect>()->SetSize({0, 0});
    EXPECT_THAT(Pixel(Offscreen::Screenshot(), {0, 0}), LooksLike(Colors::Black));
}

} // namespace
