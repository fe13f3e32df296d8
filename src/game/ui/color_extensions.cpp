/*
 * Turns a gradient into a chain of colour tweens on a label, timed by the gaps between its keys.
 */
#include "game/ui/color_extensions.hpp"

namespace Game::Scripts::Extensions::ColorExtensions {

TweenSequence DOGradientColor(Ref<TextRenderer> label, const Gradient& gradient, float duration) {
    const TweenSequence sequence = Tween::Sequence(label);
    float previousTime = 0;
    float spent = 0;
    for (std::size_t index = 0; index < gradient.size(); ++index) {
        const GradientKey& key = gradient[index];
        if (index == 0 && key.time <= 0) {
            label->SetColor(key.color);
            previousTime = key.time;
            continue;
        }
        const bool isLast = index + 1 == gradient.size();
        // With keys at 0, 0.25 and 0.75 over 4 seconds, the middle colour takes 1 second and the
        // last takes the remaining 3.
        const float seconds = isLast ? duration - spent : (key.time - previousTime) * duration;
        sequence.Append(Tween::Color(label, key.color, seconds).Ease(Ease::Linear));
        previousTime = key.time;
        spent += seconds;
    }
    return sequence;
}

} // namespace Game::Scripts::Extensions::ColorExtensions
