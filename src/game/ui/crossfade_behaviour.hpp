#pragma once

#include "engine/ui/image.hpp"
#include "game/game.hpp"

namespace Game::Scripts::Behaviours::Transitions {

struct CrossfadeValues {
    /// Real seconds.
    float CrossfadeIn = 0;
    float CrossfadeOut = 0;
};

/// Covers the screen with the image on its object while the level changes.
class CrossfadeBehaviour : public Behaviour, public Wired<CrossfadeValues> {
public:
    static Ref<CrossfadeBehaviour> Instance() { return _instance; }

    void BeginTransition(Action transitionActiveCallback);
    /// A screen that is only half covered clears in half the time.
    void EndTransition(Action transitionCompleteCallback = {});

private:
    void OnCreate() override;
    TweenHandle FadeTo(Rgba color, float seconds);

    static inline Ref<CrossfadeBehaviour> _instance;

    Ref<Image> _image;
    Rgba _openColor;
    Rgba _closeColor;
};

} // namespace Game::Scripts::Behaviours::Transitions
