/*
 * Turns markup into textured quads and link boxes placed in a box. The parsed characters become
 * letters measured in ems, which are broken into lines, perhaps several times while a fitting size
 * is sought, and then placed line by line from the top. Lines are views into the vector of letters
 * that LayOutText holds, so that vector must stay alive and unchanged until the last quad is
 * added. Ems turn into box units only when multiplied by the size, which the layout must hold
 * before glyphs are added.
 */
#include "engine/text/text_layout.hpp"

#include "engine/text/private/glyph_atlas.hpp"

#include <limits>
#include <span>

namespace Engine {
namespace {

constexpr float Unlimited = std::numeric_limits<float>::infinity();
constexpr float ShrinkStep = 0.95f;
constexpr int MostShrinkSteps = 40;
/// A link is pressed with a finger, so it reaches well above and below its letters.
constexpr float LinkBelowEms = 0.35f;
constexpr float LinkAboveEms = 1;

// The advance is in ems and so does not depend on the size: letters are measured once, and while
// the size shrinks only the line limit in ems changes.
struct Letter : StyledCharacter {
    Font font;
    float advanceEms;
};

using Line = std::span<const Letter>;

Font BoldOf(Font font) {
    return font == Font::Body || font == Font::BodyBold ? Font::BodyBold : Font::Heading;
}

std::vector<Letter> MeasureLetters(const RichText& text, const TextFormat& format) {
    std::vector<Letter> letters;
    for (StyledCharacter character : text.characters) {
        if (character.code == U'\t')
            character.code = U' ';
        // Tabs are spaces by now, and line feeds stay to break lines. A text of nothing but other
        // control characters leaves no letters, so its layout is empty.
        if (character.code < U' ' && character.code != U'\n')
            continue;
        const Font font = character.isBold ? BoldOf(format.font) : format.font;
        letters.push_back(
            {character, font, Typeface::Of(font).Measure(character.code).advance + format.letterSpacingEms});
    }
    return letters;
}

float WidthEms(Line line, const TextFormat& format) {
    // Each advance includes the letter spacing, but none belongs after the last letter. Three
    // letters of 0.5 with a spacing of 0.1 are 3 * 0.6 - 0.1 = 1.7 wide.
    float width = line.empty() ? 0 : -format.letterSpacingEms;
    for (const Letter& letter : line)
        width += letter.advanceEms;
    return width;
}

/// Lines of text, measured in ems.
struct Block {
    std::vector<Line> lines;
    Vec2 size;
    bool splitsWord = false;
};

/// Moves the first line of `rest` to the block. Returns whether another follows.
bool TakeLine(Line& rest, float limitEms, Block& block) {
    const auto take = [&](std::size_t length, std::size_t skipped) {
        Line line = rest.first(length);
        // Spaces at the end of a line would shift centred and right-aligned text, so they are cut
        // from the line though still consumed from the rest.
        while (!line.empty() && line.back().code == U' ')
            line = line.first(line.size() - 1);
        block.lines.push_back(line);
        rest = rest.subspan(length + skipped);
        return true;
    };
    // With letters and spaces of 0.5 and a limit of 2, "ab cd" passes the limit at the "d". The
    // line goes back to the space at index 2 and becomes "ab"; the space is skipped and "cd" is
    // left.
    std::optional<std::size_t> lastSpace;
    float width = 0;
    for (std::size_t index = 0; index < rest.size(); ++index) {
        if (rest[index].code == U'\n')
            return take(index, 1);
        width += rest[index].advanceEms;
        if (rest[index].code == U' ') {
            // A space never forces a break, so spaces may hang over the limit. The first letter is
            // taken even if it is too wide, as otherwise the rest would not get shorter and the
            // loop in BreakLines would not end.
            lastSpace = index;
        } else if (width > limitEms && index > 0) {
            block.splitsWord |= !lastSpace;
            return lastSpace ? take(*lastSpace, 1) : take(index, 0);
        }
    }
    // Also reached with nothing left after a final line feed, which therefore adds an empty last
    // line.
    take(rest.size(), 0);
    return false;
}

Block BreakLines(Line letters, const TextFormat& format, float limitEms) {
    Block block;
    while (TakeLine(letters, format.wraps ? limitEms : Unlimited, block)) {
    }
    for (const Line line : block.lines)
        block.size.x = std::max(block.size.x, WidthEms(line, format));
    // Only the steps between baselines count, plus the capitals of the first line: three lines at
    // a spacing of 1.25 are 2.5 ems and one capital high.
    block.size.y =
        Typeface::Of(format.font).CapitalHeight() + static_cast<float>(block.lines.size() - 1) * format.lineSpacingEms;
    return block;
}

float FittingSize(Line letters, const TextFormat& format, Vec2 room) {
    float size = format.size;
    for (int step = 0;; ++step, size *= ShrinkStep) {
        const Block block = BreakLines(letters, format, room.x / size);
        // The size at which these very lines would just fill the room. An unlimited side gives
        // infinity and so does not count.
        const float largest = std::min(room.x / block.size.x, room.y / block.size.y);
        // Without wrapping the lines do not depend on the size, so the first result is exact. With
        // wrapping a smaller size can break elsewhere, so sizes are tried until the lines fit with
        // no word split. After 40 steps, at about 13% of the wanted size, a split word is
        // accepted.
        if (!format.wraps || step == MostShrinkSteps || (largest >= size && !block.splitsWord))
            return std::min(size, largest);
    }
}

void AddGlyph(const Letter& letter, Vec2 pen, TextLayout& layout) {
    if (const auto& place = GlyphAtlas::Shared().PlaceOf(letter.font, letter.code))
        layout.quads.push_back(
            {{pen + place->box.min * layout.size, pen + place->box.max * layout.size}, place->uv, letter.color});
}

/// The middle of an underscore, stretched under the letter.
void AddUnderline(const Letter& letter, Font font, Vec2 pen, TextLayout& layout) {
    // The underscore comes from the font of the whole text and not from the letter's, so the line
    // keeps one height and thickness under bold letters too.
    const auto& place = GlyphAtlas::Shared().PlaceOf(font, U'_');
    if (!place)
        return;
    const Box2 box{pen + Vec2{0, place->box.min.y} * layout.size,
                   pen + Vec2{letter.advanceEms, place->box.max.y} * layout.size};
    layout.quads.push_back({box, {place->uv.At({0.5f, 0}), place->uv.At({0.5f, 1})}, letter.color});
}

void AddLine(Line line, Vec2 pen, const RichText& text, Font font, TextLayout& layout) {
    // Starts afresh for each line, so a link that runs over a break opens a new box. Within a line
    // the first letter sets the lower left corner and each later one moves the upper right.
    int previousLink = -1;
    for (const Letter& letter : line) {
        AddGlyph(letter, pen, layout);
        if (letter.isUnderlined)
            AddUnderline(letter, font, pen, layout);
        if (letter.link >= 0) {
            if (letter.link != previousLink)
                layout.links.push_back({text.linkIds[static_cast<std::size_t>(letter.link)],
                                        {pen - Vec2{0, LinkBelowEms * layout.size}, {}}});
            layout.links.back().box.max = pen + Vec2{letter.advanceEms, LinkAboveEms} * layout.size;
        }
        previousLink = letter.link;
        pen.x += letter.advanceEms * layout.size;
    }
}

} // namespace

TextLayout LayOutText(std::string_view markup, const TextFormat& format, const Box2& box) {
    const RichText text = RichText::Parse(markup);
    const std::vector<Letter> letters = MeasureLetters(text, format);
    if (letters.empty() || format.size <= 0)
        return {};
    const Vec2 room{box.Size().x > 0 ? box.Size().x : Unlimited, box.Size().y > 0 ? box.Size().y : Unlimited};
    const float size = format.shrinksToFit ? FittingSize(letters, format, room) : format.size;
    const Block block = BreakLines(letters, format, room.x / size);

    // Left, centre and right give 0, 0.5 and 1. The vertical share is turned round because y
    // points up while Top is 0. The same share picks the point in the box and the point of the
    // text laid on it.
    const Vec2 share{static_cast<float>(format.align) / 2, 1 - static_cast<float>(format.verticalAlign) / 2};
    const Vec2 corner = box.At(share) - block.size * size * share;
    TextLayout layout{.bounds = {corner, corner + block.size * size},
                      .size = size,
                      .lineCount = static_cast<int>(block.lines.size())};
    // The first baseline lies one capital below the top of the bounds, which puts the last one on
    // their lower edge.
    float baseline = layout.bounds.max.y - Typeface::Of(format.font).CapitalHeight() * size;
    for (const Line line : block.lines) {
        AddLine(line, {box.At(share).x - WidthEms(line, format) * size * share.x, baseline}, text, format.font, layout);
        baseline -= format.lineSpacingEms * size;
    }
    return layout;
}

} // namespace Engine
