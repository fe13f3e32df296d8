#pragma once

#include "engine/math/rgba.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Each byte that is not part of a valid character becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

struct StyledCharacter {
    char32_t code = 0;
    bool isBold = false;
    bool isUnderlined = false;
    std::optional<Rgba> color;
    int link = -1; ///< An index into `RichText::linkIds`, or -1.
};

/// Text with its markup read: `<b>`, `<u>`, `<color=#RGB>` (also RRGGBB and RRGGBBAA) and `<link="id">`, each up to
/// its closing tag or the end. A tag that is unknown, malformed or closes nothing stays as text.
struct RichText {
    std::vector<StyledCharacter> characters;
    std::vector<std::string> linkIds;

    static RichText Parse(std::string_view markup);
};

} // namespace Engine
