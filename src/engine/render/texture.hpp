#pragma once

#include "engine/render/bitmap.hpp"
#include "engine/render/gpu_cache.hpp"

#include <functional>

namespace Engine {

struct Sampling {
    bool repeats = false;
    bool hasMipmaps = true;
};

/// A picture to draw with; (0, 0) is its bottom left corner. It is painted when it is first needed, so a run that
/// draws nothing pays nothing for it.
class Texture {
public:
    Texture(int width, int height, std::function<Bitmap()> paint, Sampling sampling = {});
    explicit Texture(Bitmap pixels, Sampling sampling = {});

    int Width() const { return _width; }
    int Height() const { return _height; }
    Sampling SampledAs() const { return _sampling; }
    const Bitmap& Pixels() const;
    /// Hands the pixels over, to be painted again by `paint` when next needed. The GPU's copy is then brought up to
    /// date where it lies, before the texture is next drawn. The size must stay.
    Bitmap Repaint(std::function<Bitmap()> paint);
    /// Counts the repaints, for the GPU's copy to tell whether it is behind.
    int Revision() const { return _revision; }

    mutable GpuCache gpuCache;

private:
    int _width;
    int _height;
    Sampling _sampling;
    mutable std::function<Bitmap()> _paint;
    mutable Bitmap _pixels;
    int _revision = 0;
};

using TexturePtr = std::shared_ptr<const Texture>;

} // namespace Engine
