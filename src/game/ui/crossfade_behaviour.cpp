/*
 * Fades a full-screen image in, lets the caller work behind it, and fades it out again.
 */
#include "game/ui/crossfade_behaviour.hpp"

namespace Game::Scripts::Behaviours::Transitions {

void CrossfadeBehaviour::OnCreate() {
    // The first instance stays; a later one destroys its own object and leaves `_instance` alone.
    if (_instance)
        return Object().Destroy();
    _instance = this;
    _image = Object().Get<Image>();
    _openColor = _image->Color();
    _closeColor = _openColor.WithAlpha(0);
    Object().SetActive(false);
}

void CrossfadeBehaviour::BeginTransition(Action transitionActiveCallback) {
    Log::Info("Begin TRANSITION");
    // Cleared before the object is activated, so the old colour never flashes.
    _image->SetColor(_closeColor);
    Object().SetActive(true);
    FadeTo(_openColor, CrossfadeIn).OnComplete(std::move(transitionActiveCallback));
}

void CrossfadeBehaviour::EndTransition(Action transitionCompleteCallback) {
    Log::Info("End TRANSITION");
    FadeTo(_closeColor, CrossfadeOut * _image->Color().a).OnComplete(this, [this, transitionCompleteCallback] {
        Object().SetActive(false);
        transitionCompleteCallback();
    });
}

TweenHandle CrossfadeBehaviour::FadeTo(Rgba color, float seconds) {
    // Stops the earlier fade, so that two never drive the colour at once when an end interrupts a
    // beginning.
    Tween::Kill(_image);
    return Tween::Color(_image, color, seconds).Ease(Ease::Linear).RealTime();
}

} // namespace Game::Scripts::Behaviours::Transitions
