/*
 * Keeps one of two cameras enabled, and knocks the slap camera to a given pose in 0.2 seconds and
 * back in 0.5.
 */
#include "minigames/SlapGame/slap_game_cam_controller.hpp"

namespace Game::Minigames::SlapMiniGame::Scripts {

void SlapGameCamController::OnCreate() {
    _cams = {_slapCam, _throwCam};
    // Stored before any shake, so the way back doesn't depend on where a knock left the camera.
    _slapCamStartRotation = _slapCam->Object().Rotation();
    _slapCamStartPosition = _slapCam->Object().Position();
    SwitchToSlapCam();
}

void SlapGameCamController::SwitchTo(VirtualCamera& camera) {
    // The chosen camera is switched off with the rest and must be enabled last, or it would stay
    // off.
    for (const Ref<VirtualCamera>& each : _cams)
        each->SetEnabled(false);
    camera.SetEnabled(true);
}

void SlapGameCamController::SlapCamShake() {
    SceneObject& cam = _slapCam->Object();
    Tween::Rotation(cam, _slappedTransform->Rotation(), KnockSeconds)
        .OnComplete(this, &SlapGameCamController::RecoverRotation);
    Tween::Move(cam, _slappedTransform->Position(), KnockSeconds)
        .OnComplete(this, &SlapGameCamController::RecoverPosition);
}

void SlapGameCamController::RecoverRotation() {
    Tween::Rotation(_slapCam->Object(), _slapCamStartRotation, RecoverSeconds);
}

void SlapGameCamController::RecoverPosition() {
    Tween::Move(_slapCam->Object(), _slapCamStartPosition, RecoverSeconds);
}

} // namespace Game::Minigames::SlapMiniGame::Scripts
