#pragma once

#include <algorithm>

namespace NumberExtensions {

/// Between the two edges, whichever of them is the smaller.
inline float Clamp(float value, float edge1, float edge2) {
    return std::clamp(value, std::min(edge1, edge2), std::max(edge1, edge2));
}

} // namespace NumberExtensions
