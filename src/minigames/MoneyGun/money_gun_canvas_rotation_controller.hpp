#pragma once

#include "engine/camera/camera.hpp"
#include "game/game.hpp"

namespace Game::Minigames::MoneyGun::Scripts {

/// Keeps a victim's bar turned to the camera.
class MoneyGunCanvasRotationController : public Behaviour {
    void OnLateUpdate() override {
        if (!_mainCam)
            if (const Ref<Camera> camera = Camera::Main())
                _mainCam = camera->Object();
        if (_mainCam)
            Object().LookAt(_mainCam->Position());
    }

    Ref<SceneObject> _mainCam;
};

} // namespace Game::Minigames::MoneyGun::Scripts
