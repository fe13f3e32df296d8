/*
 * Lets GoogleTest print vectors and colours as numbers, and adds matchers that compare them by
 * distance within a tolerance.
 */
#pragma once

#include "engine/math/math.hpp"
#include "engine/math/rgba.hpp"

#include <gmock/gmock.h>

#include <ostream>

namespace glm {
// Has to be in glm's own namespace, where argument-dependent lookup finds it.
template <length_t Length>
void PrintTo(const vec<Length, float>& vector, std::ostream* out) {
    for (length_t index = 0; index < Length; ++index)
        *out << (index == 0 ? "(" : ", ") << vector[index];
    *out << ")";
}
} // namespace glm

namespace Engine {
inline void PrintTo(const Rgba& color, std::ostream* out) {
    glm::PrintTo(Vec4{color.r, color.g, color.b, color.a}, out);
}
} // namespace Engine

MATCHER_P2(IsWithin, distance, expected, "") {
    return glm::distance(arg, expected) <= distance;
}

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) <= 1e-3f;
}

// Measures all four channels together: a difference of 0.02 in one channel passes, but 0.02 in
// each gives 0.04 and fails.
MATCHER_P(LooksLike, expected, "") {
    const Engine::Rgba difference = arg - expected;
    return glm::length(Engine::Vec4{difference.r, difference.g, difference.b, difference.a}) <= 0.03f;
}
