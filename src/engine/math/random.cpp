/*
 * Steps a 64-bit state and mixes it into 32-bit numbers, from which the other draws are derived.
 * Each number taken advances the state, so adding or reordering draws changes all later results of
 * that stream.
 */
#include "engine/math/random.hpp"

namespace Engine {

std::uint32_t RandomStream::Next() {
    // SplitMix64: neighbouring seeds give unrelated streams.
    std::uint64_t mixed = _state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((mixed ^ mixed >> 31) >> 32);
}

int RandomStream::Int(int min, int end) {
    if (end <= min)
        return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{end} - min);
    // The upper half of the product scales the draw to the span: with a span of 6, a draw of
    // 0x80000000 gives 3.
    return static_cast<int>(min + static_cast<std::int64_t>(Next() * span >> 32));
}

float RandomStream::Float(float min, float max) {
    constexpr float Largest = (1 << 24) - 1;
    return std::lerp(min, max, static_cast<float>(Next() >> 8) / Largest);
}

Vec3 RandomStream::OnUnitSphere() {
    const float height = Float(-1, 1);
    const float angle = Float(0, 2 * Pi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Vec3 RandomStream::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    // Volume grows with the cube of the radius, so the cube root keeps points from crowding at the
    // centre.
    return direction * std::cbrt(Float());
}

RandomStream& Random() {
    static RandomStream stream;
    return stream;
}

} // namespace Engine
