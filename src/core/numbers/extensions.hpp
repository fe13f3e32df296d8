#pragma once

#include "core/numbers/scientific_float.hpp"

#include <string_view>

/// Texts are written and read the same under every locale. A malformed one throws `std::invalid_argument`.
namespace Brisken::FloatingPoint::Extensions {

/// Rounds to seven digits.
ScientificFloat Scientify(float value);
ScientificFloat Scientify(double value);
ScientificFloat Scientify(long double value);

/// Reads a whole number of any length, keeping its first six characters.
ScientificFloat ParseScientificFloat(std::string_view digits);
/// Reads what `ScientificFloat::ToString` writes.
ScientificFloat ParseScientificFloatString(std::string_view text);

/// `value` times a random factor from 1 - `min` to 1 + `max`.
ScientificFloat Random(const ScientificFloat& value, float min, float max);

/// Both change `value` itself, leaving its prefix `digits` decimals, or as many as the size of its power if fewer.
ScientificFloat& Round(ScientificFloat& value, int digits);
ScientificFloat& FloorToInt(ScientificFloat& value, int digits);

double ToDouble(const ScientificFloat& value);

/// The short form: "950", "25k", "1.5m", with at most `decimalPlaces` decimals.
std::string Beautify(const ScientificFloat& value, int decimalPlaces);
/// One unit for every three powers: none, "k", "m", "b", "t", then "aa" to "zz", "aaa" and so on.
std::string PresentationPostFix(int power);

} // namespace Brisken::FloatingPoint::Extensions
