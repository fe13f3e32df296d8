/*
 * Shortens an integer to a coin text by truncation, with the sign taken off first and put back in
 * front.
 */
#include "game/ui/kilo_formatter.hpp"

#include <fmt/format.h>

namespace Game::Scripts::Helpers::Extensions::KiloFormatter {
namespace {

std::string FormatMagnitude(std::uint64_t number) {
    if (number < 1'000)
        return std::to_string(number);
    if (number < 10'000)
        return fmt::format("{}.{:03}", number / 1'000, number % 1'000);

    const char* suffix = "KMBT";
    std::uint64_t unit = 1'000;
    for (; *suffix != 'T' && number / unit >= 1'000; ++suffix)
        unit *= 1'000;
    // 2'150'000 has unit 1'000'000: the rest, 150'000, over 100'000 gives tenth 1, so 2.1M.
    const std::uint64_t tenth = number % unit / (unit / 10);
    return tenth ? fmt::format("{}.{}{}", number / unit, tenth, *suffix) : fmt::format("{}{}", number / unit, *suffix);
}

} // namespace

std::string KiloFormat(std::int64_t number) {
    // Negating the unsigned bits also works for the lowest int64 value, where -number would
    // overflow.
    const auto bits = static_cast<std::uint64_t>(number);
    return number < 0 ? "-" + FormatMagnitude(0 - bits) : FormatMagnitude(bits);
}

} // namespace Game::Scripts::Helpers::Extensions::KiloFormatter
