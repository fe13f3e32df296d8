/*
 * Reads UTF-8 text with tags into characters that each carry their own style. Parse walks the
 * markup from the front: at a `<` it offers the text up to the next `>` to OpenTags, and whatever
 * is refused goes through TakeCharacter and gets the style in force at that point. OpenTags keeps
 * depths for bold and underline and stacks for colours and links, so the innermost open colour or
 * link is the one that counts. DecodeUtf8 uses the same decoder without the tags.
 */
#include "engine/text/rich_text.hpp"

#include <array>
#include <bit>
#include <charconv>

namespace Engine {
namespace {

constexpr char32_t Replacement = 0xFFFD;

/// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    // The lead byte goes before any check, so the loops of the callers advance even on bad input.
    // On failure only this byte is gone, and the bytes after it are tried again as leads.
    text.remove_prefix(1);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4 || text.size() < length - 1)
        return Replacement;
    // Drops the length bits of the lead. E2 82 AC has length 3, so the mask is 0x0F and leaves 2;
    // the next two bytes add 6 bits each and give 0x20AC.
    char32_t code = lead & (0x7Fu >> length);
    for (const char byte : text.substr(0, length - 1)) {
        if ((byte & 0xC0) != 0x80)
            return Replacement;
        code = code << 6 | (byte & 0x3F);
    }
    // A form longer than the character needs is refused: C0 80 would decode to 0, below the 0x80
    // where two bytes begin.
    constexpr std::array<char32_t, 5> LowestByLength{0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    if (code < LowestByLength[length] || code > 0x10FFFF || isSurrogate)
        return Replacement;
    text.remove_prefix(length - 1);
    return code;
}

/// The value of the tag `name=value` or `name="value"`.
std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view nameAndSign) {
    if (!tag.starts_with(nameAndSign))
        return {};
    tag.remove_prefix(nameAndSign.size());
    if (tag.size() >= 2 && tag.front() == '"' && tag.back() == '"')
        tag = tag.substr(1, tag.size() - 2);
    // Refusing `<` keeps a broken tag from swallowing the next one: in `<link=<b>` the first `<`
    // becomes text, and `<b>` still applies.
    return tag.empty() || tag.find_first_of("\"<") != tag.npos ? std::nullopt : std::optional{tag};
}

std::optional<Rgba> ParseColor(std::string_view text) {
    if (!text.starts_with('#'))
        return {};
    std::string digits{text.substr(1)};
    if (digits.size() == 3)
        digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6)
        digits += "FF";
    std::uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // The parse stops at the first character that is no hex digit, so it reaches the end only if
    // all eight are. `#F80` arrives here as FF8800FF.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end)
        return {};
    return Rgba::Hex(rgba >> 8, static_cast<float>(rgba & 255) / 255);
}

/// The tags that are open at one point of a text.
class OpenTags {
public:
    /// Returns whether the text between the angle brackets was a tag.
    bool Apply(std::string_view tag, std::vector<std::string>& linkIds) {
        if (tag == "b" || tag == "/b")
            return Nest(_boldDepth, tag);
        if (tag == "u" || tag == "/u")
            return Nest(_underlineDepth, tag);
        if (tag == "/color")
            return Close(_colors);
        if (tag == "/link")
            return Close(_links);
        if (const auto color = ParseColor(ValueOf(tag, "color=").value_or(""))) {
            _colors.push_back(*color);
            return true;
        }
        const auto id = ValueOf(tag, "link=");
        if (id) {
            // The index is taken before the id is added, so it is that of the new entry. Two links
            // with the same id keep separate entries.
            _links.push_back(static_cast<int>(linkIds.size()));
            linkIds.emplace_back(*id);
        }
        return id.has_value();
    }

    StyledCharacter Style(char32_t code) const {
        return {code, _boldDepth > 0, _underlineDepth > 0,
                _colors.empty() ? std::nullopt : std::optional{_colors.back()}, _links.empty() ? -1 : _links.back()};
    }

private:
    static bool Nest(int& depth, std::string_view tag) {
        const bool closes = tag.starts_with('/');
        if (closes && depth == 0)
            return false;
        depth += closes ? -1 : 1;
        return true;
    }

    static bool Close(auto& open) {
        if (open.empty())
            return false;
        open.pop_back();
        return true;
    }

    int _boldDepth = 0;
    int _underlineDepth = 0;
    std::vector<Rgba> _colors;
    std::vector<int> _links;
};

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    while (!text.empty())
        decoded += TakeCharacter(text);
    return decoded;
}

RichText RichText::Parse(std::string_view markup) {
    RichText text;
    OpenTags tags;
    while (!markup.empty()) {
        const std::size_t tagEnd = markup.starts_with('<') ? markup.find('>') : markup.npos;
        if (tagEnd != markup.npos && tags.Apply(markup.substr(1, tagEnd - 1), text.linkIds))
            markup.remove_prefix(tagEnd + 1);
        else
            text.characters.push_back(tags.Style(TakeCharacter(markup)));
    }
    return text;
}

} // namespace Engine
