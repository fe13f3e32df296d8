#pragma once

#include "engine/math/rgba.hpp"
#include "engine/render/texture.hpp"

#include <string_view>

namespace Engine {

enum class Shading {
    Lit,
    Unlit,
    Glyphs ///< The texture is the glyph atlas.
};

enum class Blend { Opaque, Alpha, Additive };

/// How a surface looks. A value: each renderer has its own, and a different colour, wash or glow costs no draw call.
struct Material {
    Rgba color;
    TexturePtr texture;
    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;
    /// From 0 to 1: a highlight of the sun, as on tin, glass or glaze.
    float gloss = 0;
    /// From 0 to 1: how far the surface shows its colour whatever the light.
    float glow = 0;
    /// Replaces the colours of the surface, as far as its alpha says.
    Rgba wash = Colors::Clear;
    Rgba outlineColor = Colors::Black;
    /// In screen pixels.
    float outlineWidth = 0;
    bool isTwoSided = false;
    bool takesFog = true;
    /// For what is not opaque: drawn over everything in the world.
    bool isAlwaysOnTop = false;
    /// What is not opaque is drawn by rising order, and within one order from far to near.
    int order = 0;

    /// The properties that can be reached by name are "_Color", "_OutlineColor" and "_OutlineWidth"; others throw.
    Rgba& ColorNamed(std::string_view name);
    float& FloatNamed(std::string_view name);
};

} // namespace Engine
