/*
 * Implements a number held as a float prefix and an int power of ten. The constructor from prefix
 * and power brings the prefix to between 1 and 10 and pins powers that do not fit; arithmetic
 * hands it raw results and relies on it for both. The setters store what they are given, so a
 * value may be out of that form, and conversion, comparison and remainder normalise first. Changes
 * made through setters or assignment are announced to listeners.
 */
#include "core/numbers/scientific_float.hpp"

#include "core/numbers/extensions.hpp"

#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>

#include <fmt/format.h>

namespace Brisken::FloatingPoint {
namespace {

constexpr float ExtremePrefix = 9.99999f;
constexpr float ClampedPrefix = 9.99f;
/// Terms further apart than this many powers are not added up: the smaller one is lost.
constexpr int WidestSum = 30;
/// The decimals of a prefix that a float is sure to hold.
constexpr int PrefixDecimals = 6;

void RequireFinite(double prefix) {
    if (!std::isfinite(prefix))
        throw std::invalid_argument("A scientific float cannot be NaN or infinite.");
}

ScientificFloat Normalised(const ScientificFloat& value) {
    return {value.Prefix(), value.Power()};
}

ScientificFloat Magnitude(const ScientificFloat& value) {
    return {std::abs(value.Prefix()), value.Power()};
}

// Widened because the difference of two int powers may not fit an int.
std::int64_t PowerGap(const ScientificFloat& a, const ScientificFloat& b) {
    return std::int64_t{a.Power()} - b.Power();
}

// Turns a normalised prefix into a whole number of seven digits: 1.234567 gives 1234567.
std::int64_t Digits(const ScientificFloat& value) {
    return std::llround(value.Prefix() * std::pow(10.0, PrefixDecimals));
}

// Squares and multiplies, reducing at each step. The modulus is a seven-digit prefix, so products
// stay near 1E+14 and fit 64 bits.
std::int64_t PowerOfTenModulo(std::int64_t exponent, std::int64_t modulus) {
    std::int64_t result = 1;
    for (std::int64_t square = 10; exponent > 0; exponent /= 2, square = square * square % modulus) {
        if (exponent % 2 == 1)
            result = result * square % modulus;
    }
    return result;
}

} // namespace

ScientificFloat::ScientificFloat(double prefix, std::int64_t power) {
    RequireFinite(prefix);
    // Zero leaves before the logarithm, which is infinite there; the given power is ignored.
    if (prefix == 0)
        return;
    // For 123.4 the shift is 2 and the magnitude 1.234.
    int shift = static_cast<int>(std::floor(std::log10(std::abs(prefix))));
    float magnitude = static_cast<float>(std::abs(prefix) / std::pow(10.0L, shift));
    if (magnitude >= 10) { // Rounded up by the narrowing.
        magnitude = 1;
        ++shift;
    }
    // The shift is taken off the limits so that adding it back below cannot leave the int range.
    const std::int64_t heldPower = std::clamp(power, std::int64_t{INT_MIN} - shift, std::int64_t{INT_MAX} - shift);
    // A power that had to be pinned gets the extreme prefix at either end, so a result too small
    // to hold stays just above or below zero instead of becoming zero.
    _prefix = std::copysign(heldPower == power ? magnitude : ExtremePrefix, prefix < 0 ? -1.f : 1.f);
    _power = static_cast<int>(heldPower + shift);
}

// The constructors from one number keep seven digits: 16777217 becomes 1.677722E+7.
ScientificFloat::ScientificFloat(float value) : ScientificFloat(Extensions::Scientify(value)) {}
ScientificFloat::ScientificFloat(double value) : ScientificFloat(Extensions::Scientify(value)) {}
ScientificFloat::ScientificFloat(long double value) : ScientificFloat(Extensions::Scientify(value)) {}
ScientificFloat::ScientificFloat(int value) : ScientificFloat(static_cast<long double>(value)) {}
ScientificFloat::ScientificFloat(std::uint64_t value) : ScientificFloat(static_cast<long double>(value)) {}

// Uses the setters so that changes are announced. When both parts differ this happens twice, the
// first time with the old power still in place.
ScientificFloat& ScientificFloat::operator=(const ScientificFloat& other) {
    SetPrefix(other._prefix);
    SetPower(other._power);
    return *this;
}

ScientificFloat ScientificFloat::MaxValue() {
    return {ExtremePrefix, INT_MAX};
}

// The smallest positive magnitude, not the most negative number.
ScientificFloat ScientificFloat::MinValue() {
    return {ExtremePrefix, INT_MIN};
}

void ScientificFloat::SetPrefix(float prefix) {
    RequireFinite(prefix);
    // Stored before the event, so listeners read the new value; setting an equal prefix is silent.
    if (std::exchange(_prefix, prefix) != prefix)
        RaisePropertyChanged();
}

void ScientificFloat::SetPower(int power) {
    if (std::exchange(_power, power) != power)
        RaisePropertyChanged();
}

std::string ScientificFloat::ToString() const {
    return fmt::format("{}E{:+}", _prefix, _power);
}

ScientificFloat::operator double() const {
    // Through the decimal digits: multiplied out, 1.4E+1 would be just under 14.
    const std::string text = Normalised(*this).ToString();
    double value = 0;
    // A text outside the range of a double leaves `value` unset, so the power's sign picks the
    // result: 1E+400 gives infinity and 1E-400 gives 0.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc{})
        return std::copysign(_power > 0 ? HUGE_VAL : 0, _prefix);
    return value;
}

ScientificFloat::operator std::uint64_t() const {
    const double value = std::max(static_cast<double>(*this), 0.0);
    // Converting 2^64 or more would be undefined, so it saturates; negative values have already
    // become 0.
    return value >= 0x1p64 ? UINT64_MAX : static_cast<std::uint64_t>(value);
}

float ScientificFloat::ClampPrefix(float prefix) {
    return std::abs(prefix) >= FLT_MAX ? std::copysign(ClampedPrefix, prefix) : prefix;
}

ScientificFloat operator+(const ScientificFloat& a, const ScientificFloat& b) {
    // With a zero or a wide gap the larger magnitude is the whole answer: 1E+40 plus 1E+5 is
    // 1E+40. The gap limit also keeps the scaling below within a float.
    if (a._prefix == 0 || b._prefix == 0 || std::abs(PowerGap(a, b)) > WidestSum)
        return Magnitude(a) > Magnitude(b) ? a : b;
    // Both terms are brought to the lower power: 1.5E+3 plus 2E+2 becomes 15 plus 2 at power 2,
    // which normalises to 1.7E+3.
    const int power = std::min(a._power, b._power);
    const auto term = [power](const ScientificFloat& value) {
        return ScientificFloat::ClampPrefix(std::pow(10.f, static_cast<float>(value._power - power)) * value._prefix);
    };
    return {term(a) + term(b), power};
}

ScientificFloat operator-(const ScientificFloat& a, const ScientificFloat& b) {
    return a + ScientificFloat{-b._prefix, b._power};
}

ScientificFloat operator*(const ScientificFloat& a, const ScientificFloat& b) {
    // The powers are added in 64 bits, so an overflow reaches the constructor intact and is pinned
    // there.
    return {double{a._prefix} * b._prefix, std::int64_t{a._power} + b._power};
}

ScientificFloat operator/(const ScientificFloat& a, const ScientificFloat& b) {
    // Comes before the check of the divisor, so zero divided by zero is zero.
    if (a._prefix == 0)
        return {};
    if (b._prefix == 0)
        throw std::domain_error("A scientific float was divided by zero.");
    return {double{a._prefix} / b._prefix, PowerGap(a, b)};
}

ScientificFloat operator%(const ScientificFloat& a, const ScientificFloat& b) {
    // A zero divisor throws inside this division unless `a` is zero too.
    if (Magnitude(a / b) < 1)
        return a;
    // In whole digits, since a quotient that is rounded to a float cannot be cut exactly.
    const ScientificFloat dividend = Normalised(a);
    const ScientificFloat divisor = Magnitude(b);
    const std::int64_t modulus = Digits(divisor);
    // For 1000 % 7 the digits are 1000000 and 7000000 and the gap is 3; 1000000 times 1000 leaves
    // 6000000, which at power -6 is 6. The rest takes the dividend's sign.
    const std::int64_t rest = Digits(dividend) * PowerOfTenModulo(PowerGap(dividend, divisor), modulus) % modulus;
    return {static_cast<double>(rest), std::int64_t{divisor._power} - PrefixDecimals};
}

std::partial_ordering operator<=>(const ScientificFloat& a, const ScientificFloat& b) {
    const auto rank = [](const ScientificFloat& value) {
        const std::int64_t sign = (value._prefix > 0) - (value._prefix < 0);
        // The sign turns the power's order round for negatives, so -2E+3 ranks below -5E+2. For
        // zero it cancels the power, so all zeros are equal.
        return std::tuple{sign, sign * value._power, value._prefix};
    };
    return rank(Normalised(a)) <=> rank(Normalised(b));
}

} // namespace Brisken::FloatingPoint
