#pragma once

#include "engine/render/text_renderer.hpp"
#include "game/game.hpp"

namespace Game::Scripts::Extensions::ColorExtensions {

/// A colour of a gradient, at a share of its length from 0 to 1.
struct GradientKey {
    Rgba color;
    float time = 0;
};

/// Its keys in order of time.
using Gradient = std::vector<GradientKey>;

inline Rgba Alpha(Rgba color, float alpha) {
    return color.WithAlpha(alpha);
}

/// Goes through the gradient's colours in `duration` seconds, each reached linearly at its key's time. A first key at
/// time 0 or before is taken at once, and the last one takes whatever time is left. The sequence belongs to the label.
TweenSequence DOGradientColor(Ref<TextRenderer> label, const Gradient& gradient, float duration);

} // namespace Game::Scripts::Extensions::ColorExtensions
