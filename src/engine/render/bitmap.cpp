#include "engine/render/bitmap.hpp"

#include <stdexcept>

#include <stb_image_write.h>

namespace Engine {

Bitmap::Bitmap(int width, int height)
    : width(width), height(height), bytes(static_cast<std::size_t>(width) * height * 4) {}

Rgba Bitmap::At(int x, int y) const {
    const auto channel = [&](int index) { return static_cast<float>(bytes.at((y * width + x) * 4 + index)) / 255; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    stbi_flip_vertically_on_write(1);
    if (!stbi_write_png(file.c_str(), width, height, 4, bytes.data(), width * 4))
        throw std::runtime_error("Cannot write " + file.string());
}

} // namespace Engine
