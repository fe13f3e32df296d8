/*
 * Listens to the watcher's light changes while enabled and recolours the tagged sun to match,
 * putting the default colour back when disabled.
 */
#pragma once

#include "engine/render/environment.hpp"
#include "game/main_game/watcher_controller.hpp"

namespace Game::Scripts::Controllers {

struct SunTintValues {
    Rgba _defaultColor;
    Rgba _greenColor;
    Rgba _redColor;
};

/// Tints the sun with the watcher's light.
class DirectionalLightController : public Behaviour, public Wired<SunTintValues> {
    void OnEnable() override {
        _light = Scene::FindTagged("DirectionalLight")->Get<Light>();
        WatcherController::OnLightChanged.Add(this, &DirectionalLightController::OnLightChanged);
    }

    void OnDisable() override {
        WatcherController::OnLightChanged.Remove(this, &DirectionalLightController::OnLightChanged);
        // The sun may already be gone by the time this is disabled, so it is checked first.
        if (_light)
            _light->SetColor(_defaultColor);
    }

    void OnLightChanged(LightType light, float /*duration*/) {
        // The tint changes at once, as the duration is ignored, and a light other than red counts
        // as green.
        _light->SetColor(light == LightType::Red ? _redColor : _greenColor);
    }

    Ref<Light> _light;
};

} // namespace Game::Scripts::Controllers
