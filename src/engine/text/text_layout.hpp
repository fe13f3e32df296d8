#pragma once

#include "engine/math/box2.hpp"
#include "engine/text/fonts.hpp"
#include "engine/text/rich_text.hpp"

namespace Engine {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextFormat {
    Font font = Font::BodyBold;
    /// The length of an em, in the units of the box. Capitals are about 0.7 of it high.
    float size = 48;
    Align align = Align::Center;
    /// Goes by the top of the first line's capitals and by the last baseline, so that capitals look centred.
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// Breaks lines at spaces, and inside a word that is wider than the box. A line feed always breaks.
    bool wraps = false;
    /// Lowers the size until the text fits the box.
    bool shrinksToFit = true;
    float lineSpacingEms = 1.25f;
    float letterSpacingEms = 0;
};

struct GlyphQuad {
    Box2 box; ///< Reaches `Fonts::SpreadEms` beyond the ink on every side.
    Box2 uv;  ///< In `Fonts::Atlas()`.
    /// Set by markup, in place of the text's own colour.
    std::optional<Rgba> color;
};

/// A link has one of these on each of its lines.
struct LinkBox {
    std::string id;
    Box2 box;
};

struct TextLayout {
    std::vector<GlyphQuad> quads; ///< Underlines are among them.
    std::vector<LinkBox> links;
    /// As wide as the widest line, from the last baseline to the top of the first line's capitals.
    Box2 bounds;
    float size = 0; ///< After shrinking.
    int lineCount = 0;
};

/// Places UTF-8 rich text in a box, y up. A box without width or without height sets no limit in that direction, so
/// the default one aligns the text on the origin.
TextLayout LayOutText(std::string_view markup, const TextFormat& format, const Box2& box = {});

} // namespace Engine
