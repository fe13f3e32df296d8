/*
 * Paints icon parts in layers, with y pointing down: ink first, then the shaded tone, then the lit
 * face. Later layers cover parts of the earlier ones, so the order of the calls makes the outline
 * and the lip.
 */
#include "art/sticker.hpp"

#include <limits>

namespace Art::Sticker {
namespace {

Brush LitFromAbove(const Contour& shape, Rgba color) {
    float top = std::numeric_limits<float>::max();
    float bottom = std::numeric_limits<float>::lowest();
    for (const Contour::Segment& segment : shape.Segments()) {
        if (segment.kind == Contour::Segment::Kind::Close)
            continue;
        top = std::min(top, segment.to.y);
        bottom = std::max(bottom, segment.to.y);
    }
    // The gradient reaches the plain colour at 70% of the height: for a shape from 20 to 80, at
    // 62.
    return Brush::Linear({0, top}, {0, Lerp(top, bottom, 0.7f)}, color.Lighter(0.28f), color);
}

} // namespace

TexturePtr Make(void (*draw)(Picture&), int pixels) {
    return PaintedTexture(pixels, pixels, {},
                          [=](Picture& picture) { draw(picture.Scale(static_cast<float>(pixels) / 100)); });
}

Rgba Shade(Rgba color) {
    return color.Mixed(color * color * Rgba{0.86f, 0.78f, 0.86f}, 0.7f);
}

Contour Bar(Vec2 from, Vec2 to, float width) {
    const float heading = glm::degrees(std::atan2(to.y - from.y, to.x - from.x));
    // Two half circles, whose ends the straight sides join. Equal points give a heading of 0 and
    // so a full circle.
    return Contour::Arc(from, width / 2, heading + 90, heading + 270)
        .ArcTo(to, width / 2, heading - 90, heading + 90)
        .Close();
}

void Shaded(Picture& picture, const Contour& shape, Rgba color, float lip) {
    picture.Fill(shape, Shade(color));
    // The lit copy is moved up to bare the lip; the clip keeps it from sticking out at the top.
    picture.Save().Clip(shape).Fill(shape.Moved({0, -lip}), LitFromAbove(shape, color)).Restore();
}

void Solid(Picture& picture, const Contour& shape, Rgba color, float lip, float outline) {
    // Half of the stroke lies inside the shape and is painted over, hence the doubled width.
    picture.Stroke(shape, Palette::Ink, 2 * outline);
    Shaded(picture, shape, color, lip);
}

void Emblem(Picture& picture, const Contour& shape, Rgba ground) {
    picture.Fill(shape.Moved({0, 3}), Shade(Shade(ground))).Fill(shape, Colors::White);
}

void Glint(Picture& picture, const Contour& line, float width) {
    picture.Stroke(line, Colors::White.WithAlpha(0.8f), width);
}

void RoundGlint(Picture& picture, Vec2 centre, float radius, float width) {
    // The dot follows 1.8 widths along the curve: about 9 degrees for a radius of 40 and a width
    // of 3.5.
    const float dotDegrees = 244 + glm::degrees(1.8f * width / radius);
    Glint(picture, Contour::Arc(centre, radius, 212, 244) + Contour::Arc(centre, radius, dotDegrees, dotDegrees + 1),
          width);
}

} // namespace Art::Sticker
