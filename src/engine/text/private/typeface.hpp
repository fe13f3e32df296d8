#pragma once

#include "engine/math/box2.hpp"
#include "engine/text/fonts.hpp"

#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace Engine {

/// Lengths are ems, from the pen's place on the baseline.
struct Glyph {
    float advance = 0;
    Box2 ink; ///< Empty for a space.
};

/// How much of each pixel a glyph covers, from 0 to 255; the bottom row first.
struct Coverage {
    glm::ivec2 size;
    std::vector<std::uint8_t> values;

    int At(int x, int y) const { return values[static_cast<std::size_t>(y * size.x + x)]; }
};

/// One font file. A character that it lacks is shown as a question mark.
class Typeface {
public:
    static Typeface& Of(Font font);

    explicit Typeface(const std::filesystem::path& file);

    const Glyph& Measure(char32_t character);
    float CapitalHeight() { return Measure(U'H').ink.max.y; }
    /// Paints the pixels from `corner`, counted from the pen, to `corner + size`.
    Coverage Rasterise(char32_t character, int pixelsPerEm, glm::ivec2 corner, glm::ivec2 size);

private:
    FT_GlyphSlot LoadOutline(char32_t character);

    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> _library{nullptr, FT_Done_FreeType};
    FT_Face _face = nullptr; ///< Owned by the library.
    std::unordered_map<char32_t, Glyph> _glyphs;
};

} // namespace Engine
