/*
 * Converts a value to its percentage of a range and back: between 10 and 20, 15 gives 50 and 50
 * gives 15. GetPercent needs two different edges, since it divides by their distance.
 */
#pragma once

/// Neither clamps.
namespace Game::Scripts::Helpers::Extensions::PercentHelper {

constexpr float GetPercent(float input, float min, float max) {
    return (input - min) * 100 / (max - min);
}

constexpr float GetValueFromPercent(float percentage, float min, float max) {
    return (max - min) * percentage / 100 + min;
}

} // namespace Game::Scripts::Helpers::Extensions::PercentHelper
