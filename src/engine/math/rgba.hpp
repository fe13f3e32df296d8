/*
 * Holds a colour as four floats, with arithmetic that can run at compile time. Mixed is built from
 * the operators, and Lighter and Darker from Mixed. Nothing is clamped, and the operators treat
 * alpha like the other channels, so Red + Green has an alpha of 2.
 */
#pragma once

#include <cstdint>

namespace Engine {

/// A colour as it is shown (sRGB), each channel from 0 to 1; alpha is not premultiplied.
struct Rgba {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Takes 0xRRGGBB and ignores the top eight bits: 0xFF8000 gives r = 1, g = 128 / 255 and b =
    // 0.
    static constexpr Rgba Hex(std::uint32_t rgb, float alpha = 1) {
        return {static_cast<float>(rgb >> 16 & 255) / 255, static_cast<float>(rgb >> 8 & 255) / 255,
                static_cast<float>(rgb & 255) / 255, alpha};
    }

    constexpr Rgba WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Rgba Mixed(Rgba other, float amount) const { return *this + (other - *this) * amount; }
    // The white has this colour's own alpha, so mixing leaves alpha as it was.
    constexpr Rgba Lighter(float amount) const { return Mixed({1, 1, 1, a}, amount); }
    constexpr Rgba Darker(float amount) const { return Mixed({0, 0, 0, a}, amount); }

    friend constexpr Rgba operator+(Rgba x, Rgba y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Rgba operator-(Rgba x, Rgba y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Rgba operator*(Rgba x, Rgba y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Rgba operator*(Rgba x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
    friend constexpr bool operator==(Rgba, Rgba) = default;
};

namespace Colors {
inline constexpr Rgba White{1, 1, 1, 1};
inline constexpr Rgba Black{0, 0, 0, 1};
inline constexpr Rgba Red{1, 0, 0, 1};
inline constexpr Rgba Green{0, 1, 0, 1};
inline constexpr Rgba Clear{0, 0, 0, 0};
} // namespace Colors

} // namespace Engine
