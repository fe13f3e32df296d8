/*
 * Packs glyphs into one large texture and paints them as signed distance fields. PlaceOf measures
 * a new glyph, reserves a cell and queues it, then asks the texture to repaint; the texture's
 * callback later paints the queued cells. Each cell is rasterised at three samples per texel, the
 * edge is located between samples, and every texel stores its distance to the nearest edge point.
 * Painted distances are kept, so a repaint rasterises only the cells added since the last one.
 */
#include "engine/text/private/glyph_atlas.hpp"

#include "engine/log/log.hpp"

#include <utility>

namespace Engine {
namespace {

constexpr int AtlasWidth = 1024;
constexpr int AtlasHeight = 2048;
constexpr int TexelsPerEm = 64;
// 0.21875 * 64 gives exactly 14 texels, so the cast loses nothing.
constexpr int SpreadTexels = static_cast<int>(Fonts::SpreadEms * TexelsPerEm);
/// Odd, so that one sample lies at the centre of each texel.
constexpr int SamplesPerTexel = 3;
// Lies between two whole coverage values, so a sample is never exactly on the edge and the sign
// test below has no zero case.
constexpr float HalfCovered = 127.5f;

/// Where the glyph's edge passes between neighbouring samples, in texels from the centre of the first texel.
std::vector<Vec2> EdgePoints(const Coverage& coverage) {
    std::vector<Vec2> points;
    const auto addCrossing = [&](int x, int y, int stepX, int stepY) {
        const float here = static_cast<float>(coverage.At(x, y)) - HalfCovered;
        const float next = static_cast<float>(coverage.At(x + stepX, y + stepY)) - HalfCovered;
        // Opposite signs mean that the edge passes between the two samples; its place is
        // interpolated from their coverage. With 0 at sample 41 and 255 at sample 42 it is at
        // 41.5, and (41.5 + 0.5) / 3 - 0.5 = 13.5, the border between texels 13 and 14.
        if (here * next < 0)
            points.push_back((Vec2{x, y} + Vec2{stepX, stepY} * here / (here - next) + 0.5f) / float{SamplesPerTexel} -
                             0.5f);
    };
    // Reserve leaves 14 empty texels, or 42 samples, around the ink. Starting at 41 still catches
    // an edge right at the first ink sample, and the margin keeps the neighbour lookups inside the
    // coverage.
    constexpr int BlankMargin = SpreadTexels * SamplesPerTexel - 1;
    for (int y = BlankMargin; y < coverage.size.y - BlankMargin; ++y) {
        for (int x = BlankMargin; x < coverage.size.x - BlankMargin; ++x) {
            addCrossing(x, y, 1, 0);
            addCrossing(x, y, 0, 1);
        }
    }
    return points;
}

/// From each texel to the nearest of the points, up to the spread.
std::vector<float> SquaredDistances(const std::vector<Vec2>& points, glm::ivec2 size) {
    // Starting at the squared spread caps the distances, which keeps the painted values between 0
    // and 1.
    std::vector<float> nearest(static_cast<std::size_t>(size.x * size.y), SpreadTexels * SpreadTexels);
    for (const Vec2& point : points) {
        // Only texels closer than the spread can improve: for a point at 20.4 these are 7 to 34,
        // as 6 and 35 are more than 14 away.
        const glm::ivec2 first = glm::max(glm::ivec2{point} - SpreadTexels + 1, 0);
        const glm::ivec2 last = glm::min(glm::ivec2{point} + SpreadTexels, size - 1);
        for (int y = first.y; y <= last.y; ++y) {
            float* row = &nearest[static_cast<std::size_t>(y * size.x)];
            const float dy = static_cast<float>(y) - point.y;
            for (int x = first.x; x <= last.x; ++x) {
                const float dx = static_cast<float>(x) - point.x;
                const float squared = dx * dx + dy * dy;
                row[x] = squared < row[x] ? squared : row[x];
            }
        }
    }
    return nearest;
}

void PaintDistances(const Coverage& coverage, std::vector<std::uint8_t>& atlas, glm::ivec2 corner) {
    const glm::ivec2 size = coverage.size / SamplesPerTexel;
    const std::vector<float> squared = SquaredDistances(EdgePoints(coverage), size);
    constexpr int Middle = SamplesPerTexel / 2;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const bool isInside = coverage.At(x * SamplesPerTexel + Middle, y * SamplesPerTexel + Middle) > HalfCovered;
            const float distance = std::sqrt(squared[static_cast<std::size_t>(y * size.x + x)]);
            // Seven texels outside the edge gives 0.5 - 7 / 28 = 0.25, stored as 64; seven inside
            // gives 0.75, stored as 191.
            const float value = 0.5f + (isInside ? distance : -distance) / (2 * SpreadTexels);
            atlas[static_cast<std::size_t>((corner.y + y) * AtlasWidth + corner.x + x)] =
                static_cast<std::uint8_t>(value * 255 + 0.5f);
        }
    }
}

} // namespace

TexturePtr Fonts::Atlas() {
    return GlyphAtlas::Shared().Picture();
}

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

// The callback keeps `this`, so the atlas must stay at one address, as the static in Shared does.
// `_texture` is declared last, so the members that the callback uses are built before it.
GlyphAtlas::GlyphAtlas()
    : _texture(std::make_shared<Texture>(
          AtlasWidth, AtlasHeight, [this] { return PaintWaitingCells(); },
          Sampling{.hasMipmaps = false, .isGrey = true})) {}

// An empty result is remembered too, so a character that found no room is not tried or logged
// again. The reference stays valid as more glyphs are added, because map entries do not move.
const std::optional<GlyphAtlas::Place>& GlyphAtlas::PlaceOf(Font font, char32_t character) {
    const auto [entry, isNew] = _places.try_emplace({font, character});
    if (isNew)
        entry->second = Reserve(font, character);
    return entry->second;
}

std::optional<GlyphAtlas::Place> GlyphAtlas::Reserve(Font font, char32_t character) {
    const Box2 ink = Typeface::Of(font).Measure(character).ink;
    if (ink.IsEmpty())
        return {};
    constexpr float Em = TexelsPerEm;
    // Rounded outwards to whole texels before the spread is added: ink from 0.05 to 0.6 em becomes
    // 3 to 39 texels, then -11 to 53.
    const Box2 box = Box2{glm::floor(ink.min * Em), glm::ceil(ink.max * Em)}.Grown(SpreadTexels);
    const std::optional<glm::ivec2> corner = FindRoom(box.Size());
    if (!corner) {
        Log::Warning("The glyph atlas is full: a character is left out");
        return {};
    }
    _waiting.push_back({font, character, box.min, box.Size(), *corner});
    _texture->Repaint();
    const Vec2 atlasSize{AtlasWidth, AtlasHeight};
    return Place{.box = {box.min / Em, box.max / Em},
                 .uv = {Vec2{*corner} / atlasSize, (Vec2{*corner} + box.Size()) / atlasSize}};
}

// Fills rows from left to right; a row is as high as its tallest glyph. With the cursor at (1000,
// 0) and a row height of 70, a glyph 64 wide goes to (0, 70). After a refusal, a lower glyph may
// still fit.
std::optional<glm::ivec2> GlyphAtlas::FindRoom(glm::ivec2 size) {
    if (_cursor.x + size.x > AtlasWidth)
        _cursor = {0, _cursor.y + std::exchange(_rowHeight, 0)};
    if (_cursor.y + size.y > AtlasHeight)
        return {};
    _rowHeight = std::max(_rowHeight, size.y);
    return std::exchange(_cursor, _cursor + glm::ivec2{size.x, 0});
}

Bitmap GlyphAtlas::PaintWaitingCells() {
    if (_distances.empty())
        _distances.resize(std::size_t{AtlasWidth} * AtlasHeight);
    // Emptying the queue here makes each cell be painted once.
    for (const Cell& cell : std::exchange(_waiting, {})) {
        const Coverage coverage = Typeface::Of(cell.font).Rasterise(
            cell.character, TexelsPerEm * SamplesPerTexel, cell.fromPen * SamplesPerTexel, cell.size * SamplesPerTexel);
        PaintDistances(coverage, _distances, cell.corner);
    }
    Bitmap picture{AtlasWidth, AtlasHeight};
    for (std::size_t texel = 0; texel < _distances.size(); ++texel)
        std::fill_n(picture.bytes.begin() + static_cast<std::ptrdiff_t>(texel * 4), 4, _distances[texel]);
    return picture;
}

} // namespace Engine
