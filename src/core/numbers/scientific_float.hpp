#pragma once

#include "engine/scene/event.hpp"

#include <compare>
#include <cstdint>
#include <string>

namespace Brisken::FloatingPoint {

/// An amount far beyond the range of a float: a prefix of about seven digits, times a power of ten. A result beyond the
/// range of the power stops at its end; NaN and infinity throw `std::invalid_argument`. A copy has no listeners.
class ScientificFloat {
public:
    ScientificFloat() = default;
    /// Brings the prefix into 1 ≤ |prefix| < 10, or makes both zero.
    ScientificFloat(double prefix, std::int64_t power);
    ScientificFloat(float value);
    ScientificFloat(double value);
    ScientificFloat(long double value);
    ScientificFloat(int value);
    ScientificFloat(std::uint64_t value);
    ScientificFloat(const ScientificFloat& other) : _prefix(other._prefix), _power(other._power) {}
    /// Sets the prefix, then the power.
    ScientificFloat& operator=(const ScientificFloat& other);

    static ScientificFloat Zero() { return {}; }
    static ScientificFloat MaxValue();
    /// The smallest positive amount, not the most negative.
    static ScientificFloat MinValue();

    /// Raised when the prefix or the power is set to something new. Neither setter normalises.
    Engine::Event<> PropertyChanged;
    void RaisePropertyChanged() const { PropertyChanged.Raise(); }

    float Prefix() const { return _prefix; }
    void SetPrefix(float prefix);
    int Power() const { return _power; }
    void SetPower(int power);

    /// "1.5E+3" or "2E-4", under every locale.
    std::string ToString() const;
    /// Infinite when out of range.
    explicit operator double() const;
    /// Stops at 0 and at the type's maximum.
    explicit operator std::uint64_t() const;

    /// Turns the ends of the float range, and what lies beyond them, into ±9.99.
    static float ClampPrefix(float prefix);
    static const ScientificFloat& Max(const ScientificFloat& a, const ScientificFloat& b) { return a > b ? a : b; }
    static const ScientificFloat& Min(const ScientificFloat& a, const ScientificFloat& b) { return a > b ? b : a; }

    friend ScientificFloat operator+(const ScientificFloat& a, const ScientificFloat& b);
    friend ScientificFloat operator-(const ScientificFloat& a, const ScientificFloat& b);
    friend ScientificFloat operator*(const ScientificFloat& a, const ScientificFloat& b);
    /// Both throw `std::domain_error` when anything but zero is divided by zero. A remainder has the sign of `a`.
    friend ScientificFloat operator/(const ScientificFloat& a, const ScientificFloat& b);
    friend ScientificFloat operator%(const ScientificFloat& a, const ScientificFloat& b);

    friend std::partial_ordering operator<=>(const ScientificFloat& a, const ScientificFloat& b);
    friend bool operator==(const ScientificFloat& a, const ScientificFloat& b) { return std::is_eq(a <=> b); }

private:
    float _prefix = 0;
    int _power = 0;
};

} // namespace Brisken::FloatingPoint
