/*
 * Switches the duel's view by enabling one virtual camera and disabling the other three, and
 * records the choice in `activeCam`, which other scripts query. The death camera stands outside
 * this scheme.
 */
#include "minigames/Marble/camera_controller.hpp"

#include "minigames/CookieGame/ui_cookie_game.hpp"

namespace Game::Minigames::MarbleGame::Scripts::Controllers {

void CameraController::SelectCam(Cameras camera) {
    // Every view goes off before the chosen one goes on, so no two of the four stay live together.
    // A camera that is not wired is skipped.
    for (const Cameras each : {Cameras::PlayerCam, Cameras::GuyCam, Cameras::DanceCam, Cameras::TopCam}) {
        if (const Ref<VirtualCamera> view = CameraOf(each))
            view->SetEnabled(false);
    }
    if (const Ref<VirtualCamera> view = CameraOf(camera))
        view->SetEnabled(true);
    activeCam = camera;
}

void CameraController::PlayerCamLookAt(Ref<SceneObject> target) {
    _playerCam->lookAt = target;
}

void CameraController::PlayerDead() {
    using CookieGame::Scripts::UICookieGame;
    // `activeCam` is left alone here, so `IsCamActive` goes on naming the camera selected last.
    _playerCam->Object().SetActive(false);
    _deathCam->Object().SetActive(true);
    _deathCam->SetEnabled(true);
    if (const Ref<UICookieGame> display = UICookieGame::Instance())
        display->PlayDefeatOverlay(DefeatOverlayAlpha);
}

Ref<VirtualCamera> CameraController::CameraOf(Cameras camera) const {
    switch (camera) {
    case Cameras::PlayerCam:
        return _playerCam;
    case Cameras::GuyCam:
        return _guyCam;
    case Cameras::DanceCam:
        return _danceCam;
    case Cameras::TopCam:
        return _topCam;
    }
    return {};
}

} // namespace Game::Minigames::MarbleGame::Scripts::Controllers
