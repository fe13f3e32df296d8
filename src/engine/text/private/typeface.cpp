/*
 * Reads font files with FreeType and gives glyph measures in ems and coverage bitmaps in pixels.
 * Typeface::Of opens a face on first use and keeps it. Measure and Rasterise both load the glyph
 * unscaled through LoadOutline, so the measures do not depend on a pixel size.
 */
#include "engine/text/private/typeface.hpp"

#include <array>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>
#include FT_OUTLINE_H

namespace Engine {
namespace {

// Indexed by the value of `Font`, so the order must match that enum.
constexpr std::array FileByFont{"opentype/league-spartan/LeagueSpartan-Black.otf",
                                "opentype/league-spartan/LeagueSpartan-ExtraBold.otf",
                                "truetype/quicksand/Quicksand-Bold.ttf", "truetype/quicksand/Quicksand-Medium.ttf"};
/// FreeType places outlines in 64ths of a pixel.
constexpr FT_Pos StepsPerPixel = 64;

std::optional<std::filesystem::path> fontFolder;

} // namespace

void Fonts::Load(const std::filesystem::path& folder) {
    for (const char* file : FileByFont) {
        if (std::error_code error; !std::filesystem::is_regular_file(folder / file, error))
            throw std::runtime_error(fmt::format(
                "The font {} is missing: install fonts-league-spartan and fonts-quicksand", (folder / file).string()));
    }
    // Set only after every file was found, so a failed call leaves the earlier folder in force.
    // Faces that are already open are not read again.
    fontFolder = folder;
}

Typeface& Typeface::Of(Font font) {
    static std::array<std::optional<Typeface>, FileByFont.size()> faces;
    const auto index = static_cast<std::size_t>(font);
    if (!fontFolder)
        Fonts::Load();
    // If opening throws, the slot stays empty and the next call tries again.
    return faces[index] ? *faces[index] : faces[index].emplace(*fontFolder / FileByFont[index]);
}

Typeface::Typeface(const std::filesystem::path& file) {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    // Handed over before the face is opened, so the library is released if the constructor throws.
    _library.reset(library);
    if (FT_New_Face(library, file.c_str(), 0, &_face) != 0 || !FT_IS_SCALABLE(_face))
        throw std::runtime_error(fmt::format("The font {} cannot be read", file.string()));
}

// The result is the face's single glyph slot, which the next load overwrites, so use it before
// loading another character.
FT_GlyphSlot Typeface::LoadOutline(char32_t character) {
    const FT_UInt index = FT_Get_Char_Index(_face, character);
    if (FT_Load_Glyph(_face, index != 0 ? index : FT_Get_Char_Index(_face, '?'), FT_LOAD_NO_SCALE) != 0)
        throw std::runtime_error(fmt::format("The font {} is damaged", _face->family_name));
    return _face->glyph;
}

// Results are cached, and the references stay valid while the map grows.
const Glyph& Typeface::Measure(char32_t character) {
    if (const auto known = _glyphs.find(character); known != _glyphs.end())
        return known->second;
    const FT_Glyph_Metrics& metrics = LoadOutline(character)->metrics;
    const float unitsPerEm = _face->units_per_EM;
    // The vertical bearing is the top of the ink, so subtracting the height gives the bottom: 700
    // - 710 = -10 for a letter dipping just below the baseline.
    const Vec2 corner{metrics.horiBearingX, metrics.horiBearingY - metrics.height};
    const Vec2 size{metrics.width, metrics.height};
    return _glyphs[character] = {.advance = static_cast<float>(metrics.horiAdvance) / unitsPerEm,
                                 .ink = {corner / unitsPerEm, (corner + size) / unitsPerEm}};
}

Coverage Typeface::Rasterise(char32_t character, int pixelsPerEm, glm::ivec2 corner, glm::ivec2 size) {
    FT_Outline& outline = LoadOutline(character)->outline;
    // A 16.16 factor from font units to 64ths of a pixel. At 192 pixels and 1000 units per em, 700
    // units become about 8602 steps, or 134.4 pixels.
    const FT_Fixed scale = FT_DivFix(pixelsPerEm * StepsPerPixel, _face->units_per_EM);
    const FT_Matrix matrix{scale, 0, 0, scale};
    // Changes the outline inside the glyph slot, which is harmless to later calls because each of
    // them loads the glyph afresh.
    FT_Outline_Transform(&outline, &matrix);
    FT_Outline_Translate(&outline, -corner.x * StepsPerPixel, -corner.y * StepsPerPixel);

    // The values start at zero, since FreeType draws onto the bitmap without clearing it.
    Coverage coverage{size, std::vector<std::uint8_t>(static_cast<std::size_t>(size.x * size.y))};
    FT_Bitmap target{};
    target.width = static_cast<unsigned>(size.x);
    target.rows = static_cast<unsigned>(size.y);
    target.pitch = -size.x; // The bottom row first.
    target.buffer = coverage.values.data();
    target.num_grays = 256;
    target.pixel_mode = FT_PIXEL_MODE_GRAY;
    FT_Outline_Get_Bitmap(_library.get(), &outline, &target);
    return coverage;
}

} // namespace Engine
