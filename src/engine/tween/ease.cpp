/*
 * Maps a share of time to a share of the way. Each curve is written once, as its slow start, and
 * Out and InOut build the other forms from it by mirroring. Eased settles the two ends itself and
 * picks a curve only for what lies between.
 */
#include "engine/tween/ease.hpp"

#include "engine/math/math.hpp"

namespace Engine {
namespace {

// Each curve in its `In` form.
using Curve = float (*)(float);

float Sine(float t) {
    return 1 - std::cos(t * Pi / 2);
}

template <int Exponent>
float Power(float t) {
    return std::pow(t, static_cast<float>(Exponent));
}

float Expo(float t) {
    return std::exp2(10 * (t - 1));
}

// Dips to about -0.1 near t = 0.42 and turns positive after 0.63, so the Out form passes 1 by a
// tenth before it settles.
float Back(float t) {
    constexpr float TenPercentOvershoot = 1.70158f;
    return t * t * ((TenPercentOvershoot + 1) * t - TenPercentOvershoot);
}

// The cosine is 1 at t = 1 wherever the period lies, so the curve ends at 1; before that the
// swings grow with Expo.
float Elastic(float t) {
    constexpr float Period = 0.3f;
    return Expo(t) * std::cos((1 - t) * 2 * Pi / Period);
}

/// Parabolic hops, each twice as long and four times as high as the one before; the last is cut at its top.
float Bounce(float t) {
    float start = 0;
    // The hops are 1/11, 2/11 and 4/11 long, and the last one begins at 7/11. Its half length of
    // 4/11 puts its top at exactly t = 1, where 2.75² * (4/11)² = 1.
    float halfLength = 1.0f / 22;
    while (t > start + 2 * halfLength) {
        start += 2 * halfLength;
        halfLength *= 2;
    }
    constexpr float Steepness = 2.75f * 2.75f;
    return Steepness * (t - start) * (start + 2 * halfLength - t);
}

float Out(Curve in, float t) {
    return 1 - in(1 - t);
}

// Plays the curve at half size, then its mirror image. For the square, 0.75 gives 1 - 0.5² / 2 =
// 0.875.
float InOut(Curve in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

float Eased(Ease ease, float t) {
    // Not all curves meet their ends: Expo(0) is 2^-10 and not 0, which would leave a small jump.
    if (t <= 0 || t >= 1)
        return Clamp01(t);
    switch (ease) {
    case Ease::Linear:
    case Ease::Flash:
        return t;
    case Ease::InSine:
        return Sine(t);
    case Ease::OutSine:
        return Out(Sine, t);
    case Ease::InOutSine:
        return InOut(Sine, t);
    case Ease::InQuad:
        return Power<2>(t);
    case Ease::OutQuad:
        return Out(Power<2>, t);
    case Ease::InOutFlash:
    case Ease::InOutQuad:
        return InOut(Power<2>, t);
    case Ease::InCubic:
        return Power<3>(t);
    case Ease::OutCubic:
        return Out(Power<3>, t);
    case Ease::InOutCubic:
        return InOut(Power<3>, t);
    case Ease::InQuart:
        return Power<4>(t);
    case Ease::OutQuart:
        return Out(Power<4>, t);
    case Ease::InOutQuart:
        return InOut(Power<4>, t);
    case Ease::InExpo:
        return Expo(t);
    case Ease::OutExpo:
        return Out(Expo, t);
    case Ease::InOutExpo:
        return InOut(Expo, t);
    case Ease::InBack:
        return Back(t);
    case Ease::OutBack:
        return Out(Back, t);
    case Ease::InOutBack:
        return InOut(Back, t);
    case Ease::OutElastic:
        return Out(Elastic, t);
    case Ease::OutBounce:
        return Out(Bounce, t);
    }
    return t;
}

} // namespace Engine
