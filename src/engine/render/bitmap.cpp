/*
 * Keeps an image as one flat run of bytes and finds a pixel by row times width plus column, times
 * four. Row 0 is the bottom of the picture, so the image is turned over only on its way to a file.
 */
#include "engine/render/bitmap.hpp"

#include <algorithm>
#include <stdexcept>

#include <stb_image_write.h>

namespace Engine {

Bitmap::Bitmap(int width, int height)
    : width(width), height(height), bytes(static_cast<std::size_t>(width) * height * 4) {}

Rgba Bitmap::At(int x, int y) const {
    const auto channel = [&](int index) { return static_cast<float>(bytes.at((y * width + x) * 4 + index)) / 255; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

void Bitmap::HalveInto(Bitmap& half) const {
    half.width = std::max(width / 2, 1);
    half.height = std::max(height / 2, 1);
    half.bytes.resize(static_cast<std::size_t>(half.width) * half.height * 4);
    // The clamp matters for a side one pixel long: there 2 * x + 1 is 1 and falls back to 0, so
    // that pixel counts twice. A width of 5 halves to 2 and reads columns 0 to 3.
    const auto byteAt = [&](int x, int y, int channel) {
        return bytes[(static_cast<std::size_t>(std::min(y, height - 1)) * width + std::min(x, width - 1)) * 4 +
                     channel];
    };
    std::uint8_t* out = half.bytes.data();
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            for (int channel = 0; channel < 4; ++channel) {
                // Adding 2 before the division rounds to the nearest: a sum of 6 gives 2, a sum of
                // 5 gives 1.
                const int sum = byteAt(2 * x, 2 * y, channel) + byteAt(2 * x + 1, 2 * y, channel) +
                                byteAt(2 * x, 2 * y + 1, channel) + byteAt(2 * x + 1, 2 * y + 1, channel);
                *out++ = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    // PNG stores the top row first. The setting is global to stb and stays on.
    stbi_flip_vertically_on_write(1);
    if (!stbi_write_png(file.c_str(), width, height, 4, bytes.data(), width * 4))
        throw std::runtime_error("Cannot write " + file.string());
}

} // namespace Engine
