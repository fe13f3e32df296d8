#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"

namespace Sdk {

struct FullScreenAdValues {
    Engine::Ref<Engine::Button> _finalClose;
    std::vector<Engine::Ref<Engine::SceneObject>> _hoppers;

    /// Of a video; 0 for an ad that is over as soon as it is seen, which needs none of the rest.
    float _playSeconds = 0;
    Engine::Ref<Engine::SceneObject> _whilePlaying;
    Engine::Ref<Engine::Button> _earlyClose;
    Engine::Ref<Engine::Label> _countdown;
    Engine::Ref<Engine::Image> _progress;
};

/// Covers the application for as long as it lives. The game's frames stand still meanwhile, so it moves by the tick.
class FullScreenAd : public Engine::Component, public Engine::Wired<FullScreenAdValues> {
public:
    Engine::Event<> PlayedToEnd;
    /// Just before it destroys itself.
    Engine::Event<> Closed;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTicked(float seconds);
    void Hop();
    void Play();
    void Close();

    float _secondsOnScreen = 0;
};

} // namespace Sdk
