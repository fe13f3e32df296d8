/*
 * Builds scientific floats from numbers and text, rounds them in place, and writes them in short
 * form with a unit. Plain numbers are first printed in exponent notation and then parsed, so both
 * routes share one reader and one set of refusals. The short form scales the prefix to its group
 * of three powers, rounds it, and appends the unit for that group.
 */
#include "core/numbers/extensions.hpp"

#include "engine/math/random.hpp"

#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace Brisken::FloatingPoint::Extensions {
namespace {

constexpr int PowersPerUnit = 3;
constexpr int MostDecimalPlaces = 3;
constexpr int Letters = 26;
constexpr std::array NamedUnits{"", "k", "m", "b", "t"};

[[noreturn]] void Refuse(std::string_view text) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a scientific float.", text));
}

template <class Number>
Number ReadNumber(std::string_view piece, std::string_view wholeText) {
    // `from_chars` takes no leading plus, yet `ToString` writes one before a positive power. In
    // "+-5" it is left in place, so that the text is refused.
    if (piece.starts_with('+') && !piece.starts_with("+-"))
        piece.remove_prefix(1);
    Number number{};
    const char* end = piece.data() + piece.size();
    // The whole piece must be used up, so an empty piece, "12x" and a number out of range are all
    // refused.
    if (std::from_chars(piece.data(), end, number) != std::from_chars_result{end, {}})
        Refuse(wholeText);
    return number;
}

ScientificFloat& CutPrefix(ScientificFloat& value, int digits, float (*toWhole)(float)) {
    // With `digits` 5, 1.234567E+2 keeps two decimals and becomes 1.23E+2. The power is widened
    // because `INT_MIN` has no positive counterpart as an int.
    const auto decimals = std::min<std::int64_t>(digits, std::abs(std::int64_t{value.Power()}));
    if (decimals > FLT_DIG) // The prefix has no digits that far out.
        return value;
    // The floor matters for a negative `digits`: it keeps the scale from shrinking to zero, by
    // which the next line would divide.
    const float scale = std::pow(10.f, static_cast<float>(std::max<std::int64_t>(decimals, FLT_MIN_10_EXP)));
    // The power stays as it is, so the prefix can reach 10: 9.96E+3 rounded to one decimal becomes
    // 10E+3.
    value.SetPrefix(toWhole(value.Prefix() * scale) / scale);
    return value;
}

} // namespace

ScientificFloat Scientify(float value) {
    return std::abs(value) <= FLT_TRUE_MIN ? ScientificFloat::Zero() : Scientify(static_cast<long double>(value));
}

ScientificFloat Scientify(double value) {
    return std::abs(value) <= DBL_TRUE_MIN ? ScientificFloat::Zero() : Scientify(static_cast<long double>(value));
}

ScientificFloat Scientify(long double value) {
    // 1234.5678 becomes "1.234568e+03". NaN and infinity print without an exponent mark and are
    // therefore refused.
    return ParseScientificFloatString(fmt::format("{:.6e}", value));
}

ScientificFloat ParseScientificFloat(std::string_view digits) {
    constexpr std::size_t KeptCharacters = 6;
    // Only digits after an optional minus may pass, since the reader below would also take a point
    // or an exponent.
    if (digits.find_first_not_of("0123456789", digits.starts_with('-') ? 1 : 0) != std::string_view::npos)
        Refuse(digits);
    const std::string_view kept = digits.substr(0, KeptCharacters);
    // "123456789" gives 123456 with power 3, which the constructor turns into 1.23456E+8. A minus
    // uses up one of the kept characters.
    return {ReadNumber<double>(kept, digits), std::ssize(digits) - std::ssize(kept)};
}

ScientificFloat ParseScientificFloatString(std::string_view text) {
    const std::size_t mark = text.find_first_of("eE");
    if (mark == std::string_view::npos)
        Refuse(text);
    return {ReadNumber<double>(text.substr(0, mark), text), ReadNumber<int>(text.substr(mark + 1), text)};
}

ScientificFloat Random(const ScientificFloat& value, float min, float max) {
    return value * Engine::Random().Float(1 - min, 1 + max);
}

ScientificFloat& Round(ScientificFloat& value, int digits) {
    // In the default rounding mode ties go to the even digit: 1.25 to one decimal gives 1.2.
    return CutPrefix(value, digits, [](float scaled) { return std::nearbyint(scaled); });
}

ScientificFloat& FloorToInt(ScientificFloat& value, int digits) {
    // Cuts towards minus infinity: -1.21 to one decimal gives -1.3.
    return CutPrefix(value, digits, [](float scaled) { return std::floor(scaled); });
}

double ToDouble(const ScientificFloat& value) {
    return static_cast<double>(value);
}

std::string Beautify(const ScientificFloat& value, int decimalPlaces) {
    if (value.Power() < PowersPerUnit) {
        // Rounding can reach a fourth digit: 9.996E+2 is shown as "1,000". The sign comes from the
        // rounded number, so -0.4 is "0".
        const long long whole = std::llround(ToDouble(value));
        return fmt::format("{}{}", whole < 0 ? "-" : "", fmt::group_digits(std::abs(whole)));
    }
    const int places = std::clamp(decimalPlaces, 0, MostDecimalPlaces);
    // 1.5E+6 becomes 1500 and 2.5E+4 becomes 25000. Whole thousandths shed the noise of the float
    // prefix before the final rounding.
    const double thousandths =
        std::nearbyint(ToDouble({value.Prefix(), value.Power() % PowersPerUnit + MostDecimalPlaces}));
    // With one place, 1250 thousandths become 12.5, then 13, and are shown as 1.3. Trailing zeros
    // are not printed.
    const double shown = std::round(thousandths / std::pow(10.0, MostDecimalPlaces - places)) / std::pow(10.0, places);
    return fmt::format("{}{}", shown, PresentationPostFix(value.Power()));
}

std::string PresentationPostFix(int power) {
    const int unit = std::max(power / PowersPerUnit, 0);
    if (unit < std::ssize(NamedUnits))
        return NamedUnits[unit];
    // Counts "a" as 1, and skips the single letters.
    std::string letters;
    // Power 15 is unit 5, the first without a name: it starts at 27, which yields "a" twice, so
    // "aa". Power 18 starts at 28 and gives "ab".
    for (auto rest = unit - std::ssize(NamedUnits) + Letters + 1; rest > 0; rest = (rest - 1) / Letters)
        letters.insert(letters.begin(), static_cast<char>('a' + (rest - 1) % Letters));
    return letters;
}

} // namespace Brisken::FloatingPoint::Extensions
