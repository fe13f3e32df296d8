/*
 * Paints the icons that show a hand, faces and headgear, in coordinates that run to 100 across the
 * picture with y down. Each drawing function layers its parts from back to front, so the order of
 * the calls decides what covers what. The two large faces share `DrawBust` and `DrawEyes`; the
 * runner's head is a simpler drawing with heavier outlines. The public functions hand their
 * drawing function to `Cached`, which supplies the texture.
 */
#include "art/icons.hpp"
#include "art/sticker.hpp"

namespace Art::Icons {
namespace {

using namespace Palette;
using namespace Sticker;

constexpr Rgba PaleWood = Wood.Mixed(Sunflower, 0.15f).Lighter(0.15f);
/// The large faces are shown large, where the usual outline would be heavy.
constexpr float FaceOutline = 2.8f;
// Shared by the head's outline and its glint, so both move together. The cheeks and the faces
// drawn on top have coordinates of their own and do not follow.
const Vec2 HeadCentre{50, 43};
constexpr float HeadRadius = 37;

void DrawHand(Picture& picture) {
    constexpr Rgba Glove = Rgba::Hex(0xF6F8FF);
    // Drawn upright, with the fingertip at the origin.
    picture.Translate(100.0f * Vec2{HandFingertip.x, 1 - HandFingertip.y}).Rotate(-20);
    // The index finger starts at y 8 with a width of 16, so its round end touches the origin.
    // Fingers and palm are joined into one contour to get a single outline around the whole hand.
    const Contour fingers = Bar({0, 8}, {0, 52}, 16) + Bar({14, 36}, {14, 52}, 15) + Bar({27, 39}, {27, 54}, 14.5f) +
                            Bar({38.5f, 44}, {38.5f, 58}, 13);
    const Contour palm = Contour::Rectangle({-8, 42}, {53, 37}, 18) + Bar({-19, 48}, {1, 68}, 15.5f);
    Solid(picture, fingers + palm, Glove, 7, 3.5f);
    // Joined like that, the fingers have no lines between them, so short strokes put them back.
    for (const Vec2& gap : {Vec2{7.6f, 32}, Vec2{20.8f, 35}, Vec2{33.3f, 40}})
        picture.Stroke(Contour::Line({gap, gap + Vec2{0, 11}}), Ink, 2.5f);
    picture.Stroke(Contour::Line({{-9, 44}, {-8, 55}}), Ink, 2.5f);
    // The cuff comes last and covers the lower edge of the palm, which reaches down to y 79.
    Solid(picture, Contour::Rectangle({-1, 76}, {39, 12}, 5), Sky, 3.5f, 3.5f);
    Glint(picture, Contour::Line({{5, 79.8f}, {14, 79.8f}}), 2.2f);
}

/// Head and shoulders, without a face.
void DrawBust(Picture& picture) {
    Contour jersey = Contour{}.MoveTo({23, 95}).CurveTo({18, 95}, {20, 90}).CurveTo({26, 72}, {74, 72}, {80, 90});
    // These calls extend `jersey` itself, which is why it is not const.
    Solid(picture, jersey.CurveTo({82, 95}, {77, 95}).Close(), Sunflower, 3, FaceOutline);
    Solid(picture, Contour::Ellipse({50, 80}, {16, 8}), Cream, 2, 1.8f);
    const Contour head = Contour::Circle(HeadCentre, HeadRadius);
    Solid(picture, head, PaleWood, 5, FaceOutline);
    // The rings of the grain are centred on (69, 9), about 39 from the middle of a head of radius
    // 37, so only their parts inside the head may show. The clip has to end before the cheeks and
    // the glint.
    picture.Save().Clip(head);
    for (const float radius : {7.0f, 13.0f, 19.0f})
        picture.Stroke(Contour::Ellipse({69, 9}, {radius * 1.3f, radius * 0.8f}).Turned(28, {69, 9}),
                       Shade(Wood).WithAlpha(0.3f), 1);
    picture.Restore();
    for (const float x : {26.0f, 74.0f})
        picture.Fill(Contour::Ellipse({x, 53}, {6.5f, 4.5f}), Coral.WithAlpha(0.5f));
    RoundGlint(picture, HeadCentre, 31.5f, 3);
}

void DrawEyes(Picture& picture, float y, Vec2 radii) {
    for (const float x : {36.0f, 64.0f}) {
        picture.Fill(Contour::Ellipse({x, y}, radii), Ink);
        // The highlight sits a third of the radii up and to the left in both eyes, not mirrored,
        // so that the light seems to come from one side. For radii of 4.8 and 6.6 that is about
        // 1.6 across and 2.2 up.
        picture.Fill(Contour::Circle(Vec2{x, y} - radii * 0.33f, radii.x * 0.38f), Colors::White);
    }
}

// Reflects across the middle of the picture: a brow that starts at x 30 gets a partner that starts
// at x 70.
Contour WithMirrorImage(const Contour& left) {
    return left + left.Scaled({-1, 1}, Centre);
}

void DrawHappyFace(Picture& picture) {
    DrawBust(picture);
    DrawEyes(picture, 40, {4.8f, 6.6f});
    picture.Stroke(WithMirrorImage(Contour{}.MoveTo({30, 29}).CurveTo({34, 24.5f}, {40, 26.5f})), Ink, 2.2f);
    const Contour mouth =
        Contour{}.MoveTo({36, 53}).CurveTo({50, 56}, {64, 53}).CurveTo({64, 74}, {36, 74}, {36, 53}).Close();
    // Tongue and teeth are whole ellipses that overlap the edge of the mouth; the clip trims them.
    // The outline is stroked after `Restore`, because within the clip its outer half would be
    // lost, and before them it would be partly covered.
    picture.Fill(mouth, Ink).Save().Clip(mouth);
    picture.Fill(Contour::Ellipse({50, 69}, {9, 6.5f}), Coral)
        .Fill(Contour::Ellipse({50, 53}, {14, 5.5f}), Colors::White);
    picture.Restore().Stroke(mouth, Ink, 2.2f);
}

void DrawSadFace(Picture& picture) {
    DrawBust(picture);
    DrawEyes(picture, 43, {4.8f, 6.2f});
    // The inner end is the higher one, 28 against 34, which gives the brows their sad slant.
    picture.Stroke(WithMirrorImage(Contour{}.MoveTo({27, 34}).CurveTo({35, 34}, {41, 28})), Ink, 2.4f);
    picture.Stroke(Contour{}.MoveTo({39.5f, 65}).CurveTo({44, 56}, {56, 56}, {60.5f, 65}), Ink, 3.2f);
    // Angles run clockwise from the right, so the arc from -30 to 210 goes round the bottom; the
    // line to the point above completes the drop.
    const Contour tear = Contour::Arc({70, 60}, 4.6f, -30, 210).LineTo({69.5f, 50.5f}).Close();
    Solid(picture, tear, Sky, 1.5f, 1.3f);
    Glint(picture, Contour::Line({{68.3f, 58.3f}, {68, 60}}), 1.5f);
}

void DrawRunnerHead(Picture& picture) {
    Contour shoulders = Contour{}.MoveTo({24, 92}).CurveTo({16, 92}, {19, 84}).CurveTo({28, 60}, {72, 60}, {81, 84});
    Solid(picture, shoulders.CurveTo({84, 92}, {76, 92}).Close(), Sky, 5, 5);
    Solid(picture, Contour::Circle({50, 40}, 32), PaleWood, 5, 5);
    DrawEyes(picture, 38, {4.6f, 6});
    // From 45 to 135 degrees is the lowest quarter of the circle, which reads as a smile.
    picture.Stroke(Contour::Arc({50, 44}, 12, 45, 135), Ink, 4);
    RoundGlint(picture, {50, 40}, 25.5f);
}

void DrawSoldierHat(Picture& picture) {
    constexpr Rgba Felt = Navy.Mixed(Sky, 0.15f);
    // Painted from back to front: the crown covers the foot of the pompom and the upper edge of
    // the peak.
    Solid(picture, Contour::Ellipse({50, 14}, {8, 8.5f}), Coral, 3.5f, 3.5f);
    Glint(picture, Contour::Arc({50, 14}, 4.5f, 195, 255), 2.2f);
    Contour peak = Contour{}.MoveTo({29, 76}).LineTo({71, 76}).LineTo({77, 85});
    Solid(picture, peak.CurveTo({68, 96}, {32, 96}, {23, 85}).Close(), Navy, 2.5f, 3.5f);
    Glint(picture, Contour{}.MoveTo({31, 85.5f}).CurveTo({35, 87.7f}, {41, 88.3f}), 1.8f);
    Contour crown = Contour{}.MoveTo({24, 25}).CurveTo({50, 16}, {76, 25}).LineTo({72, 77});
    // Extends and closes `crown` itself, so the clip below follows the finished outline.
    Solid(picture, crown.CurveTo({50, 84}, {28, 77}).Close(), Felt, 0, 3.5f);
    picture.Save().Clip(crown);
    // The bands run a little past both sides of the crown, and the clip cuts them flush. It is
    // lifted again before the badge and the studs, since the studs stick out over the crown's
    // edge.
    picture.Stroke(Contour{}.MoveTo({22, 30}).CurveTo({50, 21}, {78, 30}), Cream, 3);
    picture.Stroke(Contour{}.MoveTo({25, 72.5f}).CurveTo({50, 80.5f}, {75, 72.5f}), Coral, 9);
    picture.Fill(Brush::Linear({55, 0}, {78, 0}, Ink.WithAlpha(0), Ink.WithAlpha(0.4f))).Restore();
    Solid(picture, Contour::Star({50, 49}, 8, 14.5f, 10.5f, 2), Sunflower, 2.5f, 2);
    picture.Fill(Contour::Circle({50, 48.5f}, 4.5f), Shade(Sunflower));
    for (const float x : {28.0f, 72.0f})
        Solid(picture, Contour::Circle({x, 73}, 4.5f), Sunflower, 1.5f, 2);
    Glint(picture, Contour::Line({{30, 36}, {31.3f, 54}}), 2.6f);
}

} // namespace

// The drawing function is a template argument, and the number after it sets the size of the
// texture; without one, the default of `Cached` applies.
TexturePtr Hand() {
    return Cached<DrawHand, 384>();
}

TexturePtr HappyFace() {
    return Cached<DrawHappyFace, 384>();
}

TexturePtr SadFace() {
    return Cached<DrawSadFace, 384>();
}

TexturePtr RunnerHead() {
    return Cached<DrawRunnerHead, 128>();
}

TexturePtr SoldierHat() {
    return Cached<DrawSoldierHat>();
}

} // namespace Art::Icons
