#pragma once

#include "game/game.hpp"

namespace Game::Minigames::CookieGame::Scripts::Controllers {

struct CookieLightValues {
    /// Euler angles of the sun once the level is gone, and as the level begins.
    Vec3 _defaultRotation;
    Vec3 _startRotation;
};

/// Turns the scene's sun for the cookie game, and puts it back when the level goes.
class DirectionalLightController : public Behaviour, public Wired<CookieLightValues> {
public:
    static constexpr float TurnSeconds = 0.5f;

    static Ref<DirectionalLightController> Instance() { return _instance; }

    void NewRotation(float x, float y, float z);

private:
    void OnEnable() override;
    void OnDisable() override;

    static inline Ref<DirectionalLightController> _instance;
    Ref<SceneObject> _directionalLight;
};

} // namespace Game::Minigames::CookieGame::Scripts::Controllers
