#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

/// Reads JSON that came from the tracker or from the disk. Nothing here throws, whatever the text.
namespace ZephyrGM {

using Json = nlohmann::json;

/// Gives a value that `is_discarded()` for a text that is not JSON, or is nested too deeply to be copied safely.
Json ParseJson(std::string_view text);
/// Null when `object` is no object, or the member is absent or null.
const Json* FindMember(const Json& object, std::string_view name);

/// Text unchanged, a number in decimal with a point, "True" or "False"; an object or an array as JSON.
std::string TextOf(const Json& value);

/// The whole text as a `T`, with blanks allowed around it. A number may have a sign, and must be finite and fit;
/// a flag is "true" or "false" in any case. `T` is bool, int, `std::int64_t`, float, double or `std::string`.
template <class T>
std::optional<T> ParseText(std::string_view text);

/// A member's text as a `T`; nothing when it is absent or does not parse.
template <class T>
std::optional<T> ReadMember(const Json& object, std::string_view name) {
    const Json* member = FindMember(object, name);
    return member ? ParseText<T>(TextOf(*member)) : std::nullopt;
}

/// Leaves `field` as it is when `ReadMember` gives nothing.
template <class T>
void ReadMemberInto(const Json& object, std::string_view name, T& field) {
    field = ReadMember<T>(object, name).value_or(field);
}

} // namespace ZephyrGM
