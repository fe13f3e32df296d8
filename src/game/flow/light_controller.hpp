#pragma once

#include "game/game.hpp"

namespace Game::Scripts::Controllers {

struct LightValues {
    bool _isDefaultLightSettings = true;
    Vec3 _position;
    Vec3 _rotation;
    /// 0 means the default.
    float _intensity = 0;
    bool _isChildMainCam = false;
};

/// Sets the scene's sun up for a level.
class LightController : public Component, public Wired<LightValues> {
public:
    void Apply() const;

private:
    void OnCreate() override { Apply(); }
};

} // namespace Game::Scripts::Controllers
