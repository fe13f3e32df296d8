#include "engine/render/texture.hpp"

#include <utility>

namespace Engine {

Texture::Texture(int width, int height, std::function<Bitmap()> paint, Sampling sampling)
    : _width(width), _height(height), _sampling(sampling), _paint(std::move(paint)) {}

Texture::Texture(Bitmap pixels, Sampling sampling)
    : _width(pixels.width), _height(pixels.height), _sampling(sampling), _pixels(std::move(pixels)) {}

const Bitmap& Texture::Pixels() const {
    if (_paint)
        _pixels = std::exchange(_paint, {})();
    return _pixels;
}

Bitmap Texture::Repaint(std::function<Bitmap()> paint) {
    Pixels();
    _paint = std::move(paint);
    ++_revision;
    return std::exchange(_pixels, {});
}

} // namespace Engine
