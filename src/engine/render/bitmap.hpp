#pragma once

#include "engine/math/rgba.hpp"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Engine {

/// Pixels in memory: four bytes each (red, green, blue, alpha), alpha premultiplied, the bottom row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    Bitmap() = default;
    /// Transparent all over.
    Bitmap(int width, int height);

    Rgba At(int x, int y) const;
    /// Makes `half`, another bitmap whose storage is reused, half as wide and half as high, rounded down to at least
    /// one pixel, as the smaller levels of a mipmap are: each pixel is the mean of the two by two it stands for, or of
    /// the two along a side only one pixel long. A last odd row or column is left out.
    void HalveInto(Bitmap& half) const;
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};

} // namespace Engine
