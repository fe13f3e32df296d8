#pragma once

#include "engine/render/texture.hpp"

#include <filesystem>

namespace Engine {

enum class Font {
    Heading,    ///< League Spartan Black.
    Subheading, ///< League Spartan ExtraBold.
    BodyBold,   ///< Quicksand Bold.
    Body,       ///< Quicksand Medium.
};

namespace Fonts {

/// Throws one clear line if a font's file is missing. Calling it is optional: a face is read when it is first used.
void Load(const std::filesystem::path& folder = "/usr/share/fonts");

/// How far from a glyph's edge the atlas knows the distance, as a share of the font size. An outline and its soft edge
/// must stay within it.
inline constexpr float SpreadEms = 0.21875f;

/// The one picture of every glyph laid out so far; it is always the same texture, and glyphs never move in it. They
/// are painted when its pixels are next needed, so laying text out costs no painting.
///
/// All four channels hold the same signed distance to the glyph's edge: 0.5 on the edge, rising inwards, and 0 at
/// `SpreadEms` outside. An outline `w` ems wide therefore ends at the value `0.5 - w / (2 * SpreadEms)`.
TexturePtr Atlas();

} // namespace Fonts
} // namespace Engine
