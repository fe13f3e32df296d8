#pragma once

#include "engine/math/math.hpp"

#include <cstdint>
#include <iterator>

namespace Engine {

/// A seeded stream of random numbers, the same on every platform. Scenery and effects keep one of their own, so that
/// a change of looks never changes how a level plays.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : _state(seed) {}

    /// From `min` up to but not including `end`; `min` when the range is empty.
    int Int(int min, int end);
    /// From `min` to `max`, both included.
    float Float(float min = 0, float max = 1);
    Vec3 OnUnitSphere();
    Vec3 InsideUnitSphere();

    /// `items` must not be empty.
    auto Pick(const auto& items) { return *(std::begin(items) + Int(0, static_cast<int>(std::size(items)))); }

private:
    std::uint32_t Next();

    std::uint64_t _state;
};

/// The stream that the rules of the game draw from, seeded at launch.
RandomStream& Random();

} // namespace Engine
