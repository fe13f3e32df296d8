#pragma once

#include "engine/render/bitmap.hpp"
#include "engine/render/gpu_cache.hpp"

#include <functional>

namespace Engine {

struct Sampling {
    bool repeats = false;
    bool hasMipmaps = true;
    /// Kept on the GPU as one byte a texel, the red of the pixels, which reads as all four channels.
    bool isGrey = false;
};

/// A picture to draw with; (0, 0) is its bottom left corner. It is painted when it is first needed, so a run that
/// draws nothing pays nothing for it, and it lets its pixels go once the GPU has them: asked for them again, it paints
/// them again.
class Texture {
public:
    Texture(int width, int height, std::function<Bitmap()> paint, Sampling sampling = {});
    explicit Texture(Bitmap pixels, Sampling sampling = {});

    int Width() const { return _width; }
    int Height() const { return _height; }
    Sampling SampledAs() const { return _sampling; }
    const Bitmap& Pixels() const;
    /// Lets the pixels go if they can be painted again.
    void ForgetPixels() const;
    /// For when the painting would now come out otherwise. The GPU's copy is brought up to date where it lies, before
    /// the texture is next drawn; the size must stay.
    void Repaint();
    /// Counts the repaints, for the GPU's copy to tell whether it is behind.
    int Revision() const { return _revision; }

    mutable GpuCache gpuCache;

private:
    int _width;
    int _height;
    Sampling _sampling;
    std::function<Bitmap()> _paint;
    mutable Bitmap _pixels;
    int _revision = 0;
};

using TexturePtr = std::shared_ptr<const Texture>;

} // namespace Engine
