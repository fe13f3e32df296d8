/*
 * Draws coin, film, heart, star, clock, padlock and flag icons as layered vector shapes, on
 * coordinates that run from about 0 to 100 with y growing downwards. Each drawing function paints
 * from back to front, so the order of its calls decides what covers what. The heap is put together
 * from stacks of lying coins and the upright coin at half size. The public functions at the end
 * each hand one drawing function to Cached and return the texture it gives.
 */
#include "art/icons.hpp"
#include "art/sticker.hpp"

namespace Art::Icons {
namespace {

using namespace Palette;
using namespace Sticker;

constexpr Rgba Steel = Rgba::Hex(0xCBD5EA);

void DrawCoin(Picture& picture) {
    const Vec2 face{50, 47.5f};
    const Rgba deep = Shade(Sunflower);
    Solid(picture, Contour::Circle(Centre, 43), Sunflower, 6);
    const Contour hollow = Contour::Circle(face, 29);
    // The light copy, 1.5 lower, goes first, so that only a thin lit lip of it shows below the
    // dark hollow.
    picture.Fill(hollow.Moved({0, 1.5f}), Sunflower.Lighter(0.55f)).Fill(hollow, Shade(deep));
    // Inside the clip, a copy 3 lower leaves a dark crescent along the top edge, like an inner
    // shadow. Without the Restore the star and the glint would be clipped as well.
    picture.Save().Clip(hollow).Fill(hollow.Moved({0, 3}), deep.Mixed(Sunflower, 0.3f)).Restore();
    const Contour star = Contour::Star(face + Vec2{0, 1.5f}, 5, 24, 12, 4);
    picture.Fill(star.Moved({0, 2.5f}), Shade(deep));
    Shaded(picture, star, Sunflower.Lighter(0.45f), 0);
    RoundGlint(picture, face, 35);
}

void DrawLyingCoin(Picture& picture, Vec2 top) {
    const Vec2 radii{17, 7};
    const Vec2 thickness{0, 7};
    const Contour face = Contour::Ellipse(top, radii);
    const Contour edge = face.Moved(thickness) + Contour::Rectangle(top - Vec2{radii.x, 0}, {2 * radii.x, thickness.y});
    // The outline is stroked before the fills, which then cover its inner half: about 2.25 of the
    // 4.5 stay visible.
    picture.Stroke(face + edge, Ink, 4.5f).Fill(edge, Shade(Sunflower));
    for (const float x : {-12.0f, -6.0f, 0.0f, 6.0f, 12.0f}) {
        // Puts the notch's upper end on the lower rim of the ellipse: x = 0 gives 7 below the
        // centre, x = 12 gives 7 * sqrt(1 - 144 / 289), about 5. An x beyond the radius of 17
        // would take the root of a negative number.
        const Vec2 notch = top + Vec2{x, radii.y * std::sqrt(1 - x * x / (radii.x * radii.x))};
        picture.Stroke(Contour::Line({notch, notch + Vec2{0, 5}}), Shade(Shade(Sunflower)), 1.4f);
    }
    picture.Fill(face, Sunflower.Lighter(0.35f)).Fill(face.Scaled(Vec2{0.66f}, top), Sunflower);
}

void DrawStack(Picture& picture, Vec2 bottom, int coins) {
    // Goes from the bottom up, so each coin covers part of the one below. A step of 9 against a
    // thickness of 7 leaves room for the outlines, and the 0.8 to either side keeps the stack from
    // looking machined.
    for (int coin = 0; coin < coins; ++coin)
        DrawLyingCoin(picture, bottom + Vec2{coin % 2 == 0 ? -0.8f : 0.8f, -9 * coin});
}

void DrawCoinHeap(Picture& picture) {
    DrawStack(picture, {50, 63}, 6);
    DrawStack(picture, {78, 70}, 4);
    DrawStack(picture, {22, 73}, 3);
    // Comes after the stacks to stand in front of them. At half size the coin's face centre (50,
    // 47.5) lands on (53, 71.75); the Restore below brings back full coordinates for the sparkles.
    DrawCoin(picture.Save().Translate({28, 48}).Scale(0.5f));
    picture.Restore();
    Solid(picture, Contour::Star({18, 28}, 4, 12, 4, 2), Colors::White, 0, 2);
    Solid(picture, Contour::Star({84, 19}, 4, 8.5f, 3, 1.5f), Colors::White, 0, 2);
}

void DrawVideo(Picture& picture) {
    const Contour film = Contour::Rectangle({7, 15}, {86, 70}, 14);
    Solid(picture, film, Violet, 6);
    // The two columns are symmetrical: 13 is 6 from the film's left edge at 7, and 78 + 9 = 87 is
    // 6 from its right edge at 93.
    for (const float x : {13.0f, 78.0f}) {
        for (const float y : {24.0f, 37.0f, 50.0f, 63.0f})
            picture.Fill(Contour::Rectangle({x, y}, {9, 8}, 2.5f), Ink.Mixed(Violet, 0.2f));
    }
    Emblem(picture, Contour::Polygon({{35, 25}, {73, 47}, {35, 69}}, 8), Violet);
    Glint(picture, Contour::Line({{28, 20}, {46, 20}}), 2.5f);
}

void DrawHeart(Picture& picture) {
    // Runs from the notch down the right side, round the tip and up the left. The halves mirror
    // each other about x = 50, so a control point changed at x on one side needs its twin at 100 -
    // x on the other.
    Contour heart;
    heart.MoveTo({50, 27}).CurveTo({59, 6}, {93, 10}, {93, 39}).CurveTo({93, 60}, {70, 76}, {55, 87});
    heart.CurveTo({50, 90.5f}, {45, 87})
        .CurveTo({30, 76}, {7, 60}, {7, 39})
        .CurveTo({7, 10}, {41, 6}, {50, 27})
        .Close();
    Solid(picture, heart, Coral.Mixed(Stop, 0.5f), 8);
    RoundGlint(picture, {31, 40}, 16, 4.5f);
}

void DrawStar(Picture& picture) {
    // A five-pointed star reaches 51 up but only 51 * cos(36°), about 41, down. The centre below
    // 50 evens out the margins.
    const Vec2 centre{50, 54};
    Solid(picture, Contour::Star(centre, 5, 51, 26, 8), Sunflower, 6);
    picture.Fill(Contour::Star(centre - Vec2{0, 2}, 5, 28, 14, 5), Sunflower.Lighter(0.5f));
    Glint(picture, Contour::Line({{43, 29}, {48.5f, 18}}));
}

void DrawClock(Picture& picture) {
    const Vec2 hub{50, 55};
    // Both buttons are drawn before the body, which hides their inner ends: the stem goes down to
    // 22 and the body starts at 21.
    const Contour button = Bar({50, 12}, {50, 22}, 9) + Bar({42, 10.5f}, {58, 10.5f}, 9);
    Solid(picture, button, Sunflower, 2.5f);
    Solid(picture, Bar({74, 29}, {79, 24}, 9), Sunflower, 2.5f);
    Solid(picture, Contour::Circle({50, 57}, 36), Sky);
    Solid(picture, Contour::Circle(hub, 24.5f), Cream, 0, 2);
    // The wedge fills the third of the dial from straight up (-90) clockwise to 30 degrees. The
    // hands below lie along its two edges, so these angles have to change together.
    picture.Fill(Contour::Arc(hub, 24.5f, -90, 30).LineTo(hub), Coral.Lighter(0.45f));
    // The top has no tick, as the long hand already reaches 18 from the hub there.
    for (const float degrees : {0.0f, 90.0f, 180.0f})
        picture.Stroke(Contour::Line({Contour::Polar(hub, 18.5f, degrees), Contour::Polar(hub, 21, degrees)}), Ink,
                       2.5f);
    picture.Stroke(Contour::Line({{50, 37}, hub, Contour::Polar(hub, 13, 30)}), Ink, 4.5f);
    picture.Fill(Contour::Circle(hub, 4.5f), Ink);
    RoundGlint(picture, hub, 30.3f, 2.8f);
}

void DrawPadlock(Picture& picture) {
    // One closed outline: over the outer arc, down the right leg, back along the inner arc in the
    // opposite direction, and down the left leg. The radii 25 and 13 make it 12 thick, and its
    // feet at 55 vanish behind the body, which starts at 44.
    Contour shackle = Contour::Arc({50, 32}, 25, 180, 360).LineTo({75, 55}).LineTo({63, 55});
    Solid(picture, shackle.ArcTo({50, 32}, 13, 360, 180).LineTo({37, 55}).LineTo({25, 55}).Close(), Steel, 3);
    RoundGlint(picture, {50, 32}, 20, 2.8f);
    Solid(picture, Contour::Rectangle({14, 44}, {72, 49}, 12), Sunflower, 7);
    const Contour keyhole =
        Contour::Circle({50, 61}, 7.5f) + Contour::Polygon({{48, 60}, {52, 60}, {56, 79}, {44, 79}}, 3);
    picture.Fill(keyhole.Moved({0, 1.5f}), Sunflower.Lighter(0.6f)).Fill(keyhole, Ink);
    Glint(picture, Contour{}.MoveTo({21, 61}).CurveTo({20, 50}, {32, 51}));
}

void DrawFinishFlag(Picture& picture) {
    constexpr int Columns = 5;
    constexpr int Rows = 4;
    const auto patch = [](float left, float top, float width, float height) {
        const auto at = [](float column, float row) {
            // Turns cloth coordinates, in squares, into picture coordinates. The wave depends on
            // the column alone, so neighbouring patches share their edges exactly; column 1, row 0
            // lands on about (36, 13.2).
            return Vec2{22 + 14 * column, 17 + 11.5f * row - 4 * std::sin(column * 1.25f)};
        };
        constexpr int Pieces = 20;
        Contour cloth;
        // The top edge goes left to right and the bottom edge comes back, which keeps the outline
        // from crossing itself.
        for (int piece = 0; piece <= Pieces; ++piece)
            cloth.LineTo(at(left + width * static_cast<float>(piece) / Pieces, top));
        for (int piece = Pieces; piece >= 0; --piece)
            cloth.LineTo(at(left + width * static_cast<float>(piece) / Pieces, top + height));
        return cloth.Close();
    };
    const Contour flag = patch(0, 0, Columns, Rows);
    Solid(picture, flag, Colors::White, 0);
    for (int row = 0; row < Rows; ++row) {
        // Even rows start at column 0 and odd ones at 1, so 10 of the 20 squares are painted and
        // the white cloth shows through as the rest.
        for (int column = row % 2; column < Columns; column += 2)
            picture.Fill(patch(static_cast<float>(column), static_cast<float>(row), 1, 1), Ink.Mixed(Navy, 0.5f));
    }
    // Shades a fold across the finished squares: nothing at x = 45, strongest 0.45 of the way
    // along at 63, nothing again at 85.
    picture.Fill(
        flag,
        Brush::Linear({45, 0}, {85, 0}, Navy.WithAlpha(0), Navy.WithAlpha(0)).Through(0.45f, Navy.WithAlpha(0.25f)));
    Solid(picture, Bar({17, 16}, {17, 89}, 8), Wood, 4);
    Solid(picture, Contour::Circle({17, 14}, 7), Sunflower, 2.5f);
}

} // namespace

TexturePtr Coin() {
    return Cached<DrawCoin>();
}

TexturePtr CoinHeap() {
    return Cached<DrawCoinHeap, 384>();
}

TexturePtr Video() {
    return Cached<DrawVideo>();
}

TexturePtr Heart() {
    return Cached<DrawHeart>();
}

TexturePtr Star() {
    return Cached<DrawStar>();
}

TexturePtr Clock() {
    return Cached<DrawClock>();
}

TexturePtr Padlock() {
    return Cached<DrawPadlock>();
}

TexturePtr FinishFlag() {
    return Cached<DrawFinishFlag>();
}

} // namespace Art::Icons
