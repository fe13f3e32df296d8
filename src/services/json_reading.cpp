#include "services/json_reading.hpp"

#include "core/zep_log.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace ZephyrGM {
namespace {

/// Copying and printing a value recurse once for each level.
constexpr int DeepestNesting = 64;

bool IsNestedTooDeeply(std::string_view text) {
    int depth = 0;
    bool isInText = false;
    for (std::size_t at = 0; at < text.size() && depth <= DeepestNesting; ++at) {
        const char letter = text[at];
        if (letter == '\\')
            ++at;
        else if (letter == '"')
            isInText = !isInText;
        else if (!isInText)
            depth += (letter == '[' || letter == '{') - (letter == ']' || letter == '}');
    }
    return depth > DeepestNesting;
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

std::optional<bool> ParseFlag(std::string_view text) {
    const auto spells = [&](std::string_view word) {
        return std::ranges::equal(text, word, {}, [](unsigned char letter) { return std::tolower(letter); });
    };
    if (spells("true"))
        return true;
    return spells("false") ? std::optional{false} : std::nullopt;
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

} // namespace

Json ParseJson(std::string_view text) {
    if (IsNestedTooDeeply(text))
        return Json::value_t::discarded;
    return Json::parse(text, nullptr, /*allow_exceptions=*/false);
}

const Json* FindMember(const Json& object, std::string_view name) {
    const auto member = object.find(name);
    return member == object.end() || member->is_null() ? nullptr : &*member;
}

std::string TextOf(const Json& value) {
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_boolean())
        return ZephyrLog::TrueOrFalse(value.get<bool>());
    if (value.is_number_float())
        return fmt::to_string(value.get<double>());
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

template <class T>
std::optional<T> ParseText(std::string_view text) {
    if constexpr (std::is_same_v<T, std::string>)
        return std::string{text};
    else if constexpr (std::is_same_v<T, bool>)
        return ParseFlag(Trimmed(text));
    else
        return ParseNumber<T>(Trimmed(text));
}

template std::optional<bool> ParseText(std::string_view);
template std::optional<int> ParseText(std::string_view);
template std::optional<std::int64_t> ParseText(std::string_view);
template std::optional<float> ParseText(std::string_view);
template std::optional<double> ParseText(std::string_view);
template std::optional<std::string> ParseText(std::string_view);

} // namespace ZephyrGM
