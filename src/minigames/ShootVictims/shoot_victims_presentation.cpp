/*
 * Moves the view through the level by switching virtual cameras on and off, and passes the
 * watcher's light changes on to the shared signal display. The finish camera comes on in the first
 * update that finds the level ended.
 */
#include "minigames/ShootVictims/shoot_victims_presentation.hpp"

#include "game/flow/level_behaviour.hpp"
#include "game/input/input_controller.hpp"
#include "game/main_game/ui_red_green_light.hpp"
#include "minigames/ShootVictims/shoot_victims_watcher_controller.hpp"

namespace Game::Minigames::ShootVictims::Helpers {

using Controller::ShootVictimsWatcherController;

void ShootVictimsCameraController::OnStart() {
    After(GameSeconds(IntroSeconds), [this] { EndIntro(); });
    InputController::PointerDown.Add(this, &ShootVictimsCameraController::EndIntro);
}

void ShootVictimsCameraController::OnDisable() {
    InputController::PointerDown.Remove(this, &ShootVictimsCameraController::EndIntro);
}

void ShootVictimsCameraController::EndIntro() {
    // The timer and the touch both lead here, so this can run a second time; without the removal,
    // each later touch would run it again.
    InputController::PointerDown.Remove(this, &ShootVictimsCameraController::EndIntro);
    _introCam->SetEnabled(false);
}

void ShootVictimsCameraController::OnUpdate() {
    // The finish camera's enabled state doubles as the mark that the ending has been shown, so it
    // must start disabled or the doll would never be turned away.
    if (!_level->HasEnded() || _finishCam->IsEnabled())
        return;
    _finishCam->SetEnabled(true);
    _watcher->ChangeToyHeadRotation(LightType::Green);
    // No light is to be obeyed any longer.
    if (const Ref<UIRedGreenLight> display = UIRedGreenLight::Instance())
        display->DeactivateBGObject();
}

void ShootVictimsLightDisplay::OnEnable() {
    ShootVictimsWatcherController::OnLightChanged.Add(this, &ShootVictimsLightDisplay::OnLightChanged);
}

void ShootVictimsLightDisplay::OnDisable() {
    ShootVictimsWatcherController::OnLightChanged.Remove(this, &ShootVictimsLightDisplay::OnLightChanged);
}

void ShootVictimsLightDisplay::OnLightChanged(LightType light, float duration) {
    if (const Ref<UIRedGreenLight> display = UIRedGreenLight::Instance())
        display->OnLightChanged(light, duration);
}

} // namespace Game::Minigames::ShootVictims::Helpers
