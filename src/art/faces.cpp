/*
 * Paints the faces of the figures and keeps one texture for each expression. `TextureOf` paints on
 * the first request: the mouth once, then one half of the face twice, the second time mirrored.
 * Whatever must differ between left and right therefore belongs in `PaintMouth`, not in
 * `PaintHalf`.
 */
#include "art/faces.hpp"

#include "engine/render/picture.hpp"

#include <map>

namespace Art {
namespace {

// Measured in pixels from the tip of the nose, y down.
constexpr float EyeX = 29;
constexpr float EyeY = 2;
constexpr float MouthY = 32;
constexpr float Pen = 5.5f;

/// A line that sags in the middle by `sag`.
Contour Bow(Vec2 middle, float halfWidth, float sag) {
    // The middle of a quadratic curve reaches only half way to its control point, hence the
    // doubling: for a sag of 8 the control point lies 16 lower and the curve passes 8 lower. A
    // negative sag arches upwards.
    return Contour{}
        .MoveTo(middle - Vec2{halfWidth, 0})
        .CurveTo(middle + Vec2{0, 2 * sag}, middle + Vec2{halfWidth, 0});
}

/// The half at positive x.
void PaintHalf(Picture& picture, Face face) {
    const Vec2 eye{EyeX, EyeY};
    const auto line = [&](Vec2 from, Vec2 to) {
        picture.Stroke(Contour::Line({eye + from, eye + to}), Palette::Ink, Pen);
    };
    picture.Fill(Contour::Ellipse({EyeX + 19, 23}, {12, 9}),
                 Palette::Coral.WithAlpha(face == Face::Stern ? 0.85f : 0.45f));
    if (face == Face::Asleep || face == Face::Happy) {
        // The same curve serves both: sagging by 6 it is a closed lid, arching by 7 a laughing
        // eye.
        picture.Stroke(Bow(eye, 10, face == Face::Asleep ? 6 : -7), Palette::Ink, Pen);
    } else if (face == Face::Dizzy) {
        line({-8, -8}, {8, 8});
        line({-8, 8}, {8, -8});
    } else {
        picture.Fill(Contour::Ellipse(eye, {8.5f, 11}), Palette::Ink)
            .Fill(Contour::Circle(eye - Vec2{1, 4}, 3), Colors::White);
    }

    // With y down, this brow is higher at its inner end, which looks troubled; the next one is
    // lower there, which looks severe.
    if (face == Face::Worried || face == Face::Sad)
        line({-8, -21}, {10, -15});
    if (face == Face::Stern || face == Face::Smug)
        line({-10, -14}, {10, -20});
    // Turned about its own middle first and moved afterwards. It reaches nearly 3 pixels past the
    // mirror line, so the two halves join into one shape.
    if (face == Face::Stern)
        picture.Fill(Contour::Ellipse({}, {17, 6.5f}).Turned(-12, {}).Moved({14, MouthY - 5}), Palette::Ink);
}

void PaintMouth(Picture& picture, Face face) {
    const Vec2 mouth{0, MouthY};
    switch (face) {
    case Face::Smile:
        picture.Stroke(Bow(mouth - Vec2{0, 3}, 14, 8), Palette::Ink, Pen);
        break;
    case Face::Happy:
        // Filling closes the curve with a straight upper edge at y 25. Its lowest point is 25 + 22
        // = 47, and the tongue ends at 45, so it stays inside the mouth.
        picture.Fill(Bow(mouth - Vec2{0, 7}, 19, 22), Palette::Ink)
            .Fill(Contour::Ellipse(mouth + Vec2{0, 9}, {8, 4}), Palette::Coral);
        break;
    case Face::Sad:
        picture.Stroke(Bow(mouth + Vec2{0, 5}, 13, -7), Palette::Ink, Pen);
        break;
    case Face::Smug:
        // The one lopsided mouth, and so a reason to paint mouths outside the mirrored half. It is
        // tilted around the origin before it is moved into place.
        picture.Stroke(Bow({}, 15, 4).Turned(-10, {}).Moved(mouth), Palette::Ink, Pen);
        break;
    case Face::Worried:
    case Face::Asleep:
    case Face::Dizzy:
        picture.Fill(Contour::Ellipse(mouth + Vec2{0, 2}, {7, 8}), Palette::Ink);
        break;
    // No mouth: `PaintHalf` covers this spot with a dark shape.
    case Face::Stern:
        break;
    }
}

} // namespace

const TexturePtr& TextureOf(Face face) {
    static std::map<Face, TexturePtr> textures;
    // A first request creates an empty entry, which the check below fills. A `std::map` does not
    // move its entries, so references handed out earlier survive later insertions.
    TexturePtr& texture = textures[face];
    if (!texture) {
        texture = PaintedTexture(512, 256, {}, [face](Picture& picture) {
            picture.Fill(Colors::White).Translate({256, 128});
            PaintMouth(picture, face);
            PaintHalf(picture, face);
            // The mirroring stays on the picture, so this has to be the last thing painted.
            PaintHalf(picture.Scale({-1, 1}), face);
        });
    }
    return texture;
}

} // namespace Art
