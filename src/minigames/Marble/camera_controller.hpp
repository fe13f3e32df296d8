#pragma once

#include "engine/camera/virtual_camera.hpp"
#include "game/game.hpp"

namespace Game::Minigames::MarbleGame::Scripts::Controllers {

enum class Cameras { PlayerCam, GuyCam, DanceCam, TopCam };

struct MarbleCameraValues {
    Ref<VirtualCamera> _playerCam;
    Ref<VirtualCamera> _guyCam;
    Ref<VirtualCamera> _danceCam;
    Ref<VirtualCamera> _topCam;
    /// Off until the player is shot.
    Ref<VirtualCamera> _deathCam;
};

/// The duel's point of view: one of four cameras is live at a time, and the death camera takes over when the player
/// is shot.
class CameraController : public SingletonBehaviour<CameraController>, public Wired<MarbleCameraValues> {
public:
    void SelectCam(Cameras camera);
    /// The player camera turns to keep `target` in view.
    void PlayerCamLookAt(Ref<SceneObject> target);
    bool IsCamActive(Cameras camera) const { return activeCam == camera; }
    /// Shows the player's fall under the defeat overlay.
    void PlayerDead();

    Cameras activeCam = Cameras::GuyCam;

private:
    static constexpr float DefeatOverlayAlpha = 0.75f;

    void OnAwake() override { SelectCam(Cameras::GuyCam); }
    Ref<VirtualCamera> CameraOf(Cameras camera) const;
};

} // namespace Game::Minigames::MarbleGame::Scripts::Controllers
