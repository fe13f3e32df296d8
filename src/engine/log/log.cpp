#include "engine/log/log.hpp"

#include "engine/scene/per_run.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string>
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

/// Where the secret from `from` on, spelled in any mix of its forms, ends in `text` if it starts at `at`.
std::optional<std::size_t> SpelledEnd(std::string_view text, std::size_t at, std::string_view secret,
                                      std::size_t from) {
    if (from == secret.size())
        return at;
    if (at == text.size())
        return {};
    const char byte = secret[from];
    // Each way of spelling the next byte, or code point: how much of the secret and of the text it takes.
    std::array<std::pair<std::size_t, std::size_t>, 4> ways{};
    std::size_t count = 0;
    if (text[at] == byte || (byte == ' ' && text[at] == '+'))
        ways[count++] = {1, 1};
    if (text[at] == '%' && HexNumber(text, at + 1, 2) == static_cast<unsigned char>(byte))
        ways[count++] = {1, 3};
    if (const char letter = ShortEscape(byte);
        letter && at + 1 < text.size() && text[at] == '\\' && text[at + 1] == letter)
        ways[count++] = {1, 2};
    const auto [point, bytes] = CodePointAt(secret, from);
    if (const std::size_t length = EscapedLength(text, at, point))
        ways[count++] = {bytes, length};
    // The longest first, so that no part of an escape is left behind the mask.
    std::ranges::sort(ways.begin(), ways.begin() + static_cast<std::ptrdiff_t>(count), std::ranges::greater{},
                      &std::pair<std::size_t, std::size_t>::second);
    for (std::size_t way = 0; way < count; ++way) {
        if (const auto end = SpelledEnd(text, at + ways[way].second, secret, from + ways[way].first))
            return end;
    }
    return {};
}

std::string Masked(std::string_view line, std::string_view secret) {
    std::string shown;
    for (std::size_t at = 0; at < line.size();) {
        const std::optional<std::size_t> end = SpelledEnd(line, at, secret, 0);
        if (end) {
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
