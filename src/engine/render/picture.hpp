#pragma once

#include "engine/render/contour.hpp"
#include "engine/render/texture.hpp"

#include <memory>

namespace Engine {

/// A colour or a gradient. Beyond its ends a gradient keeps their colours.
struct Brush {
    enum class Kind { Solid, Linear, Radial };
    struct Stop {
        float at; ///< From 0 to 1.
        Rgba color;
    };

    Brush(Rgba color) : stops{{0, color}} {}
    static Brush Linear(Vec2 from, Vec2 to, Rgba first, Rgba last);
    static Brush Radial(Vec2 centre, float radius, Rgba inner, Rgba outer);
    /// The same gradient with one more colour on the way.
    Brush Through(float at, Rgba color) const;

    Kind kind = Kind::Solid;
    Vec2 from;
    Vec2 to;
    std::vector<Stop> stops;
};

/// A vector painter with smooth edges. It starts transparent and measures in pixels from the top left corner.
///
///     TexturePtr dots = PaintedTexture(64, 64, {.repeats = true}, [](Picture& picture) {
///         picture.Fill(Palette::Cream).Fill(Contour::Circle({32, 32}, 12), Palette::Coral);
///     });
class Picture {
public:
    Picture(int width, int height);
    ~Picture();

    /// Everything inside the clip.
    Picture& Fill(const Brush& brush);
    Picture& Fill(const Contour& contour, const Brush& brush);
    /// Centred on the contour, with round ends and joins.
    Picture& Stroke(const Contour& contour, const Brush& brush, float width);
    /// Makes the inside transparent again.
    Picture& Erase(const Contour& contour);

    /// Narrows where later drawing shows, until `Restore`.
    Picture& Clip(const Contour& contour);
    /// The same for everything but the inside; the contour must not overlap itself.
    Picture& ClipOut(const Contour& contour);
    Picture& Translate(Vec2 offset);
    /// Clockwise.
    Picture& Rotate(float degrees);
    Picture& Scale(Vec2 factors);
    Picture& Scale(float factor) { return Scale(Vec2{factor}); }
    /// Remembers the clip and the transform for the matching `Restore`.
    Picture& Save();
    Picture& Restore();

    /// Throws if drawing went wrong, as after a scale of zero or a `Restore` too many.
    Bitmap ToBitmap() const;

private:
    struct Surface;

    std::unique_ptr<Surface> _surface;
};

/// `draw` runs once, when the pixels are first needed, so it must capture by value.
TexturePtr PaintedTexture(int width, int height, Sampling sampling, std::function<void(Picture&)> draw);

} // namespace Engine
