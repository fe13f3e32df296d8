/*
 * Moves, turns and dims the scene's one found light as soon as the component is created, from
 * either fixed defaults or the level's values.
 */
#include "game/flow/light_controller.hpp"

#include "engine/camera/camera.hpp"
#include "engine/render/environment.hpp"

namespace Game::Scripts::Controllers {

void LightController::Apply() const {
    constexpr float DefaultIntensity = 0.7f;
    const Ref<Light> light = Scene::Find<Light>();
    SceneObject& sun = light->Object();
    sun.SetPosition(_isDefaultLightSettings ? Vec3{0, 3, 0} : _position);
    sun.SetEuler(_isDefaultLightSettings ? Vec3{50, -30, 0} : _rotation);
    light->SetIntensity(_isDefaultLightSettings || _intensity == 0 ? DefaultIntensity : _intensity);
    // Follows the main camera itself or stays beside it under the same parent; without a main
    // camera the parent is left alone.
    if (const Ref<Camera> camera = Camera::Main())
        sun.SetParent(_isChildMainCam ? Ref<SceneObject>{camera->Object()} : camera->Object().Parent());
}

} // namespace Game::Scripts::Controllers
