/*
 * Turns the scene's sun with half-second tweens while enabled, and leaves the turning out when no
 * object named "Directional Light" was found.
 */
#include "minigames/CookieGame/directional_light_controller.hpp"

namespace Game::Minigames::CookieGame::Scripts::Controllers {

void DirectionalLightController::OnEnable() {
    _instance = this;
    _directionalLight = Scene::FindNamed("Directional Light");
    if (_directionalLight)
        Tween::Rotation(_directionalLight, _startRotation, TurnSeconds);
}

void DirectionalLightController::NewRotation(float x, float y, float z) {
    if (_directionalLight)
        Tween::Rotation(_directionalLight, Vec3{x, y, z}, TurnSeconds);
}

void DirectionalLightController::OnDisable() {
    if (!_directionalLight)
        return;
    // A turn still under way would go on writing its own angles over the default ones.
    Tween::Kill(_directionalLight);
    _directionalLight->SetEuler(_defaultRotation);
}

} // namespace Game::Minigames::CookieGame::Scripts::Controllers
