#pragma once

#include "engine/render/texture.hpp"
#include "engine/ui/ui_visual.hpp"

namespace Engine {

/// From the left, from the bottom, or clockwise from the top.
enum class FillDirection { Horizontal, Vertical, Radial };

/// A corner radius that makes a circle of a square and a pill of any other rectangle.
inline constexpr float FullyRound = 1e6f;

/// Lengths are pixels.
struct ImageStyle {
    TexturePtr texture;
    /// Fits the texture into the rectangle in place of stretching it.
    bool keepsAspect = false;
    float cornerRadius = 0;
    /// Lies inside the edge, and fades with the image's colour.
    float borderWidth = 0;
    Rgba borderColor = Colors::Black;
    /// Multiplies the colour at the bottom edge, for a vertical gradient.
    Rgba bottomTint = Colors::White;
    /// Blurs the edge over this width, for a shadow or a glow.
    float softness = 0;
    FillDirection fillDirection = FillDirection::Horizontal;
    /// Leaves a hole where the first `Mask` below the object is. Presses pass through the hole.
    bool isCutOut = false;
};

/// A rectangle of colour, or a texture multiplied by it. Corners and borders stay sharp at any size.
class Image : public UiVisual {
public:
    explicit Image(Rgba color = Colors::White, ImageStyle style = {}) : UiVisual(color), _style(std::move(style)) {}

    const ImageStyle& Style() const { return _style; }
    ImageStyle& EditStyle() { return _style; }
    const TexturePtr& Picture() const { return _style.texture; }
    void SetPicture(TexturePtr texture) { _style.texture = std::move(texture); }

    /// The share that is shown, from 0 to 1. A bar without a texture keeps its round end.
    float Fill() const { return _fill; }
    void SetFill(float fill) { _fill = fill > 0 ? Clamp01(fill) : 0; }

    bool IsBlank() const override { return Color().a <= 0 || _fill <= 0; }

private:
    ImageStyle _style;
    float _fill = 1;
};

} // namespace Engine
