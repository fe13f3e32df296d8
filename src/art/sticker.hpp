#pragma once

#include "art/palette.hpp"
#include "engine/render/picture.hpp"

/// The look that all icons share: an ink outline, light from above, a darker lower lip and a glint. Lengths are
/// hundredths of the icon's side.
namespace Art::Sticker {

inline constexpr float OutlineWidth = 4;
inline const Vec2 Centre{50, 50};

/// A texture of `pixels` a side, which `draw` sees as 100 by 100.
TexturePtr Make(void (*draw)(Picture&), int pixels);

/// The one texture that is made from `Draw`.
template <void (*Draw)(Picture&), int Pixels = 256>
TexturePtr Cached() {
    static const TexturePtr texture = Make(Draw, Pixels);
    return texture;
}

/// A deeper, richer tone of the colour.
Rgba Shade(Rgba color);
/// A thick line with round ends, as a shape that unites with others.
Contour Bar(Vec2 from, Vec2 to, float width);

/// A shape lit from above, with a shaded lower edge `lip` thick.
void Shaded(Picture& picture, const Contour& shape, Rgba color, float lip = 5);
/// The same inside an ink outline.
void Solid(Picture& picture, const Contour& shape, Rgba color, float lip = 5, float outline = OutlineWidth);
/// A symbol that stands out from a ground of the colour `ground`.
void Emblem(Picture& picture, const Contour& shape, Rgba ground);
void Glint(Picture& picture, const Contour& line, float width = 3.5f);
/// A glint along the upper left of a round thing.
void RoundGlint(Picture& picture, Vec2 centre, float radius, float width = 3.5f);

} // namespace Art::Sticker
