#include "engine/log/log.hpp"

#include "engine/scene/per_run.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace Engine::Log {
namespace {

constexpr std::string_view MaskText = "***";
/// A \u escape: a backslash, a u and four hexadecimal digits.
constexpr std::size_t EscapeLength = 6;

Sink currentSink;
Channel quietestPrinted = Channel::Warning;
int exceptionCount = 0;
/// The longest first, so that a secret that holds another is masked whole.
PerRun<std::vector<std::string>> secrets;

std::optional<int> HexDigit(char letter) {
    if (letter >= '0' && letter <= '9')
        return letter - '0';
    if (letter >= 'a' && letter <= 'f')
        return letter - 'a' + 10;
    if (letter >= 'A' && letter <= 'F')
        return letter - 'A' + 10;
    return {};
}

/// The number written in `count` hexadecimal digits at `at`, in either case.
std::optional<unsigned> HexNumber(std::string_view text, std::size_t at, std::size_t count) {
    if (text.size() < at + count)
        return {};
    unsigned number = 0;
    for (std::size_t index = at; index < at + count; ++index) {
        const std::optional<int> digit = HexDigit(text[index]);
        if (!digit)
            return {};
        number = number * 16 + static_cast<unsigned>(*digit);
    }
    return number;
}

/// The code point that starts at `at` in UTF-8, and its length in bytes; a byte that starts none stands for itself.
std::pair<unsigned, std::size_t> CodePointAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (length == 1 || at + length > text.size())
        return {lead, 1};
    unsigned point = lead & (0x7Fu >> length);
    for (std::size_t index = at + 1; index < at + length; ++index) {
        const auto next = static_cast<unsigned char>(text[index]);
        if ((next & 0xC0) != 0x80)
            return {lead, 1};
        point = point << 6 | (next & 0x3Fu);
    }
    return {point, length};
}

/// The letter that follows a backslash in JSON's short escape of `byte`, if it has one.
char ShortEscape(char byte) {
    static constexpr std::array<std::pair<char, char>, 8> Escapes{
        {{'"', '"'}, {'\\', '\\'}, {'/', '/'}, {'\b', 'b'}, {'\f', 'f'}, {'\n', 'n'}, {'\r', 'r'}, {'\t', 't'}}};
    const auto* escape = std::ranges::find(Escapes, byte, &std::pair<char, char>::first);
    return escape == Escapes.end() ? '\0' : escape->second;
}

/// How much of `text` from `at` spells the code point `point` in \u escapes, one or a surrogate pair; 0 if none does.
std::size_t EscapedLength(std::string_view text, std::size_t at, unsigned point) {
    const auto escape = [&](std::size_t from) {
        return text.substr(from, 2) == "\\u" ? HexNumber(text, from + 2, 4) : std::nullopt;
    };
    if (point <= 0xFFFF)
        return escape(at) == point ? EscapeLength : 0;
    const unsigned rest = point - 0x10000;
    const bool isPair = escape(at) == 0xD800 + (rest >> 10) && escape(at + EscapeLength) == 0xDC00 + (rest & 0x3FF);
    return isPair ? 2 * EscapeLength : 0;
}

/// Finds a secret in a line, spelled in any mix of its forms.
class SecretSearch {
public:
    SecretSearch(std::string_view text, std::string_view secret) : _text(text), _secret(secret) {}

    /// Where the secret ends in the text if it starts at `at`.
    std::optional<std::size_t> EndFrom(std::size_t at) { return End(at, 0); }

private:
    /// A way of spelling the secret's next byte, or code point: how much of the secret and of the text it takes.
    using Way = std::pair<std::size_t, std::size_t>;

    std::optional<std::size_t> End(std::size_t at, std::size_t from) {
        if (from == _secret.size())
            return at;
        const std::uint64_t state = at * (_secret.size() + 1) + from;
        if (at == _text.size() || _dead.contains(state))
            return {};
        for (const Way& way : WaysAt(at, from)) {
            if (const auto end = End(at + way.second, from + way.first))
                return end;
        }
        // Each place is tried from the start of the secret once anyway.
        if (from > 0)
            _dead.insert(state);
        return {};
    }

    /// The longest first, so that no part of an escape is left behind the mask.
    std::vector<Way> WaysAt(std::size_t at, std::size_t from) const {
        const char byte = _secret[from];
        std::vector<Way> ways;
        if (_text[at] == byte || (byte == ' ' && _text[at] == '+'))
            ways.emplace_back(1, 1);
        if (_text[at] == '%' && HexNumber(_text, at + 1, 2) == static_cast<unsigned char>(byte))
            ways.emplace_back(1, 3);
        if (const char letter = ShortEscape(byte);
            letter && at + 1 < _text.size() && _text[at] == '\\' && _text[at + 1] == letter)
            ways.emplace_back(1, 2);
        const auto [point, bytes] = CodePointAt(_secret, from);
        if (const std::size_t length = EscapedLength(_text, at, point))
            ways.emplace_back(bytes, length);
        std::ranges::sort(ways, std::ranges::greater{}, &Way::second);
        return ways;
    }

    std::string_view _text;
    std::string_view _secret;
    /// The places from which the rest of the secret was not found, so that no way is tried twice.
    std::unordered_set<std::uint64_t> _dead;
};

std::string Masked(std::string_view line, std::string_view secret) {
    SecretSearch search{line, secret};
    std::string shown;
    for (std::size_t at = 0; at < line.size();) {
        if (const std::optional<std::size_t> end = search.EndFrom(at)) {
            shown += MaskText;
            at = *end;
        } else {
            shown += line[at++];
        }
    }
    return shown;
}

void Write(Channel channel, std::string_view line) {
    static constexpr std::array Labels{"", "warning: ", "error: ", "exception: "};
    std::string shown{line};
    for (const std::string& secret : *secrets)
        shown = Masked(shown, secret);
    if (currentSink)
        currentSink(channel, shown);
    else if (channel >= quietestPrinted)
        std::fprintf(stderr, "%s%.*s\n", Labels[static_cast<int>(channel)], static_cast<int>(shown.size()),
                     shown.data());
}

} // namespace

void Info(std::string_view line) {
    Write(Channel::Info, line);
}

void Warning(std::string_view line) {
    Write(Channel::Warning, line);
}

void Error(std::string_view line) {
    Write(Channel::Error, line);
}

void Exception(const std::exception& exception) {
    ++exceptionCount;
    Write(Channel::Exception, exception.what());
}

void SetSink(Sink sink) {
    currentSink = std::move(sink);
}

void SetQuietestPrinted(Channel channel) {
    quietestPrinted = channel;
}

void Mask(std::string_view secret) {
    // An empty secret would be found everywhere, and end nowhere.
    if (secret.empty() || std::ranges::find(*secrets, secret) != secrets->end())
        return;
    secrets->emplace_back(secret);
    std::ranges::stable_sort(*secrets, std::ranges::greater{}, &std::string::size);
}

int ExceptionCount() {
    return exceptionCount;
}

} // namespace Engine::Log
