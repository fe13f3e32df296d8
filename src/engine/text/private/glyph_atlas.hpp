#pragma once

#include "engine/text/private/typeface.hpp"

#include <map>
#include <optional>

namespace Engine {

/// Hands out places in the picture that `Fonts::Atlas` describes, and paints them when the picture is needed. All
/// four channels of the picture are alike, so it keeps one byte a texel, here and on the GPU.
class GlyphAtlas {
public:
    struct Place {
        Box2 box; ///< The glyph with the spread around it, in ems from the pen.
        Box2 uv;
    };

    static GlyphAtlas& Shared();

    /// Nothing for a glyph without ink, or when the atlas is full.
    const std::optional<Place>& PlaceOf(Font font, char32_t character);
    TexturePtr Picture() const { return _texture; }

private:
    /// In texels.
    struct Cell {
        Font font;
        char32_t character;
        glm::ivec2 fromPen;
        glm::ivec2 size;
        glm::ivec2 corner;
    };

    GlyphAtlas();

    std::optional<Place> Reserve(Font font, char32_t character);
    std::optional<glm::ivec2> FindRoom(glm::ivec2 size);
    Bitmap PaintWaitingCells();

    std::map<std::pair<Font, char32_t>, std::optional<Place>> _places;
    std::vector<Cell> _waiting;
    glm::ivec2 _cursor{0};
    int _rowHeight = 0;
    /// The distance field of the painted cells: 0.5 on a glyph's edge, from 0 outside the spread to 1 deep inside.
    std::vector<std::uint8_t> _distances;
    std::shared_ptr<Texture> _texture;
};

} // namespace Engine
