/*
 * Switches virtual cameras by enabling and disabling them: a timed opening, a key that cycles the
 * follow cameras, and a victory view.
 */
#include "game/main_game/camera_controller.hpp"

#include "engine/log/log.hpp"
#include "engine/platform/input.hpp"
#include "game/main_game/red_light_green_light_level_behaviour.hpp"

namespace Game::Scripts::Controllers {

// The watcher camera goes off after one second, and the tutorial follows two seconds later if the
// scene has that level behaviour.
Routine CameraController::Introduce() {
    co_await RealSeconds(1);
    _watcherCam->SetEnabled(false);
    co_await RealSeconds(2);
    if (const auto level = Scene::Find<RedLightGreenLightLevelBehaviour>())
        level->ShowTutorial();
}

void CameraController::OnUpdate() {
    if (!Input::WasPressed(Key::C))
        return;
    // An empty list must leave here, because the modulo below would divide by zero.
    if (_followCams.empty())
        return Log::Warning("CameraController has no follow camera to switch to.");
    // Wraps round: with three cameras, index 2 is followed by 0.
    _followCamInUse = (_followCamInUse + 1) % _followCams.size();
    for (const Ref<VirtualCamera>& camera : _followCams)
        camera->SetEnabled(camera == _followCams[_followCamInUse]);
}

void CameraController::PrioritizeVictoryCam() {
    for (const Ref<VirtualCamera>& camera : _followCams)
        camera->SetEnabled(false);
    _victoryCam->SetEnabled(true);
}

} // namespace Game::Scripts::Controllers
