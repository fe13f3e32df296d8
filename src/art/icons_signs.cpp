/*
 * Paints the icons for buttons, signs and the aiming sight, and the white glows and spinners that
 * are meant to be tinted. Positions are in units of a picture 100 across with y down, and angles
 * run clockwise from the right, so 270 degrees is straight up. Parts that should share one outline
 * are added into a single contour before it is painted; parts painted later cover earlier ones.
 * The public functions at the end only pass a drawing function, and sometimes a size, to `Cached`.
 */
#include "art/icons.hpp"
#include "art/sticker.hpp"

namespace Art::Icons {
namespace {

using namespace Palette;
using namespace Sticker;

void DrawClose(Picture& picture) {
    // The bars are joined before painting, so no outline runs through the crossing.
    Solid(picture, Bar({23, 23}, {77, 77}, 24) + Bar({77, 23}, {23, 77}, 24), Cream, 6, 5);
    Glint(picture, Contour::Line({{23, 19}, {33, 29}}));
}

void DrawTick(Picture& picture) {
    // Both strokes share the point (40, 74), where their equal widths make a smooth elbow.
    Solid(picture, Bar({19, 53}, {40, 74}, 23) + Bar({40, 74}, {81, 27}, 23), Go, 6, 4.5f);
    Glint(picture, Contour::Line({{67, 35}, {78, 22.5f}}));
}

/// A clockwise arc with round ends, as a shape.
Contour Bow(Vec2 centre, float radius, float fromDegrees, float toDegrees, float width) {
    // Walks once around the band: along the outer edge, round the far end, back along the inner
    // edge and round the near end. With a radius of 31 and a width of 18 the edges lie at 40 and
    // 22.
    const float half = width / 2;
    Contour bow = Contour::Arc(centre, radius + half, fromDegrees, toDegrees);
    // The cap starts on the outer side and passes through the direction of travel, so it bulges
    // away from the band. The closing cap does the same at the other end, from the inner side to
    // the outer.
    bow.ArcTo(Contour::Polar(centre, radius, toDegrees), half, toDegrees, toDegrees + 180);
    bow.ArcTo(centre, radius - half, toDegrees, fromDegrees);
    return bow.ArcTo(Contour::Polar(centre, radius, fromDegrees), half, fromDegrees + 180, fromDegrees + 360).Close();
}

void DrawNoConnection(Picture& picture) {
    const Vec2 source{48, 74};
    // Both bands are centred on `source` and span equal angles on either side of 270 degrees, so
    // the waves spread straight upwards: 228 and 312 are each 42 away from it.
    Solid(picture, Bow(source, 53, 228, 312, 13) + Bow(source, 29, 226, 314, 13), Sky, 4);
    Solid(picture, Contour::Circle(source - Vec2{0, 3}, 9), Sky, 4);
    Glint(picture, Contour::Arc(source, 55, 233, 252), 3);
    // The badge comes last, to cover the ends of the waves.
    Solid(picture, Contour::Circle({76, 73}, 17), Stop, 3.5f);
    picture.Stroke(Contour::Line({{70, 66}, {82, 78}}) + Contour::Line({{82, 66}, {70, 78}}), Colors::White, 5.5f);
}

void DrawUpdate(Picture& picture) {
    const Vec2 centre{49, 53};
    // The arrowhead is laid out at the top of the circle, at 270 degrees, and then turned by 20 to
    // sit where the arc ends, at 290. Change one of these angles and the other has to follow. The
    // gap from 290 round to 25 leaves room for the head.
    const Contour head = Contour::Polygon({{47, 3}, {77, 25}, {47, 43}}, 5).Turned(20, centre);
    Solid(picture, Bow(centre, 31, 25, 290, 18) + head, Sky);
    Glint(picture, Contour::Arc(centre, 34, 205, 250));
}

/// A round sign with a thick arrow that points `degrees` clockwise from straight up.
void DrawArrowSign(Picture& picture, Rgba color, float degrees) {
    Solid(picture, Contour::Circle(Centre, 43), color, 6);
    // Drawn pointing up and turned about the middle of the disc, so one outline serves every
    // direction: -90 points left and 90 points right.
    const Contour arrow =
        Contour::Polygon({{50, 15}, {79, 49}, {61, 49}, {61, 75}, {39, 75}, {39, 49}, {21, 49}}, 4.5f);
    Emblem(picture, arrow.Turned(degrees, Centre), color);
    RoundGlint(picture, Centre, 37);
}

void DrawGoSign(Picture& picture) {
    DrawArrowSign(picture, Go, 0);
}

void DrawLeftSign(Picture& picture) {
    DrawArrowSign(picture, Go, -90);
}

void DrawRightSign(Picture& picture) {
    DrawArrowSign(picture, Stop, 90);
}

void DrawStopSign(Picture& picture) {
    const float corner = 46.5f;
    // A four-pointed star whose inner and outer radii are equal has eight corners on one circle,
    // an octagon. They are 45 degrees apart, so half of that, 22.5, puts a flat side on top.
    Solid(picture, Contour::Star(Centre, 4, corner, corner, 6).Turned(22.5f, Centre), Stop, 6);
    const Contour fingers = Bar({39.5f, 28}, {41.5f, 55}, 8) + Bar({49.5f, 22}, {50, 55}, 8) +
                            Bar({59.5f, 25}, {58, 55}, 8) + Bar({69, 34}, {66, 56}, 7.5f);
    const Contour palm = Contour::Rectangle({37.5f, 44}, {32.3f, 32}, 14) + Contour::Rectangle({38, 46}, {31, 12}) +
                         Bar({27, 50}, {43, 68}, 9.5f);
    Emblem(picture, fingers + palm, Stop);
    Glint(picture, Contour::Line({{16, 34}, {30, 20}}));
}

void DrawCrosshair(Picture& picture) {
    // The inner arc runs backwards, from 360 to 0, so that it counts as a hole in the disc and
    // leaves a ring from radius 30 to 36.
    Contour sight = Contour::Circle(Centre, 36) + Contour::Arc(Centre, 30, 360, 0).Close();
    // Each bar reaches from 21 to 42 and so crosses the ring, leaving the middle free for the dot.
    for (const float degrees : {0.0f, 90.0f, 180.0f, 270.0f})
        sight = sight + Bar(Contour::Polar(Centre, 21, degrees), Contour::Polar(Centre, 42, degrees), 6.5f);
    // The white fill follows the stroke and hides its inner half, leaving a rim 2.5 wide and no
    // dark lines where the bars cross the ring.
    picture.Stroke(sight, Ink, 5).Fill(sight, Colors::White);
    Solid(picture, Contour::Circle(Centre, 4.5f), Stop, 1, 2.5f);
}

void DrawGaugePointer(Picture& picture) {
    Solid(picture, Contour::Polygon({{4, 19}, {96, 19}, {50, 99}}, 16), Cream, 11, 5.5f);
    Glint(picture, Contour::Line({{24, 28}, {42, 28}}), 5);
}

void DrawSunburst(Picture& picture) {
    constexpr int Rays = 14;
    // Half the share of one ray, so that rays and gaps are equally wide: about 12.9 degrees each,
    // and 14 pairs make 360.
    constexpr float RayDegrees = 180.0f / Rays;
    const Brush fading = Brush::Radial(Centre, 49, Colors::White, Colors::White.WithAlpha(0))
                             .Through(0.45f, Colors::White.WithAlpha(0.7f));
    // The arc reaches 50 while the brush is fully transparent at 49, so the outer edge of a ray
    // does not show.
    const Contour ray = Contour::Arc(Centre, 50, 0, RayDegrees).LineTo(Centre);
    for (int index = 0; index < Rays; ++index)
        picture.Fill(ray.Turned(2 * RayDegrees * static_cast<float>(index), Centre), fading);
    picture.Fill(Brush::Radial(Centre, 26, Colors::White, Colors::White.WithAlpha(0)));
}

void DrawRing(Picture& picture) {
    picture.Stroke(Contour::Circle(Centre, 43), Colors::White, 9);
}

void DrawGlow(Picture& picture) {
    Brush glow = Brush::Radial(Centre, 49, Colors::White, Colors::White.WithAlpha(0));
    // Bends the straight fade into a smooth one by adding stops at each tenth. At 0.1 the glow
    // still has about 0.97 of its strength, at 0.5 just half. The ends, 0 and 1, are already set
    // by the brush.
    for (int tenth = 1; tenth < 10; ++tenth) {
        const float at = static_cast<float>(tenth) / 10;
        glow = glow.Through(at, Colors::White.WithAlpha(1 - glm::smoothstep(0.0f, 1.0f, at)));
    }
    picture.Fill(glow);
}

void DrawSparkle(Picture& picture) {
    Contour sparkle = Contour{}.MoveTo({50, 3});
    // Starts at the top tip and goes clockwise to the right, bottom, left and back to the top. The
    // control points lie only 7 from the centre, half way between two tips, which pulls the sides
    // inwards and makes the points slender.
    for (const float tip : {0.0f, 90.0f, 180.0f, 270.0f})
        sparkle.CurveTo(Contour::Polar(Centre, 7, tip - 45), Contour::Polar(Centre, 47, tip));
    picture.Fill(Brush::Radial(Centre, 34, Colors::White.WithAlpha(0.5f), Colors::White.WithAlpha(0)));
    picture.Fill(sparkle, Colors::White);
}

void DrawSpinner(Picture& picture) {
    constexpr int Beads = 9;
    // Counts from 1 so that the last bead has a share of exactly 1: it stands at the top, at 360 -
    // 90 = 270 degrees, with the full radius of 11 and full opacity. The first, at -50 degrees, is
    // just clockwise of it and the faintest, so the tail trails behind a clockwise turn.
    for (int bead = 1; bead <= Beads; ++bead) {
        const float share = static_cast<float>(bead) / Beads;
        const Contour disc = Contour::Circle(Contour::Polar(Centre, 36, 360 * share - 90), Lerp(5.0f, 11.0f, share));
        picture.Fill(disc, Colors::White.WithAlpha(Lerp(0.2f, 1.0f, share)));
    }
}

} // namespace

TexturePtr Close() {
    return Cached<DrawClose>();
}

TexturePtr Tick() {
    return Cached<DrawTick>();
}

TexturePtr NoConnection() {
    return Cached<DrawNoConnection, 384>();
}

TexturePtr Update() {
    return Cached<DrawUpdate, 384>();
}

TexturePtr GoSign() {
    return Cached<DrawGoSign>();
}

TexturePtr LeftSign() {
    return Cached<DrawLeftSign>();
}

TexturePtr RightSign() {
    return Cached<DrawRightSign>();
}

TexturePtr StopSign() {
    return Cached<DrawStopSign>();
}

TexturePtr Crosshair() {
    return Cached<DrawCrosshair>();
}

TexturePtr GaugePointer() {
    return Cached<DrawGaugePointer, 128>();
}

TexturePtr Sunburst() {
    return Cached<DrawSunburst, 512>();
}

TexturePtr Ring() {
    return Cached<DrawRing>();
}

TexturePtr Glow() {
    return Cached<DrawGlow, 128>();
}

TexturePtr Sparkle() {
    return Cached<DrawSparkle, 128>();
}

TexturePtr Spinner() {
    return Cached<DrawSpinner>();
}

} // namespace Art::Icons
