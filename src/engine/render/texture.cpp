/*
 * Keeps pixels that were handed over or that `_paint` makes on demand. Without a painter
 * `ForgetPixels` leaves them alone, as nothing could bring them back, though `Repaint` still
 * raises the revision.
 */
#include "engine/render/texture.hpp"

#include <utility>

namespace Engine {

Texture::Texture(int width, int height, std::function<Bitmap()> paint, Sampling sampling)
    : _width(width), _height(height), _sampling(sampling), _paint(std::move(paint)) {}

Texture::Texture(Bitmap pixels, Sampling sampling)
    : _width(pixels.width), _height(pixels.height), _sampling(sampling), _pixels(std::move(pixels)) {}

const Bitmap& Texture::Pixels() const {
    if (_paint && _pixels.bytes.empty())
        _pixels = _paint();
    return _pixels;
}

void Texture::ForgetPixels() const {
    if (_paint)
        _pixels = {};
}

void Texture::Repaint() {
    ForgetPixels();
    ++_revision;
}

} // namespace Engine
