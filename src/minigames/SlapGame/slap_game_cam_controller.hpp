#pragma once

#include "engine/camera/virtual_camera.hpp"
#include "game/game.hpp"

namespace Game::Minigames::SlapMiniGame::Scripts {

struct SlapGameCamValues {
    Ref<VirtualCamera> _slapCam;
    Ref<VirtualCamera> _throwCam;
    /// Where the slap camera is knocked to by a slap.
    Ref<SceneObject> _slappedTransform;
};

/// The two points of view: looking down at the tiles to throw, and at the man face to face.
class SlapGameCamController : public Behaviour, public Wired<SlapGameCamValues> {
public:
    void SwitchToSlapCam() { SwitchTo(*_slapCam); }
    void SwitchToThrowCam() { SwitchTo(*_throwCam); }
    /// Jerks the slap camera aside and lets it come back.
    void SlapCamShake();

private:
    static constexpr float KnockSeconds = 0.2f;
    static constexpr float RecoverSeconds = 0.5f;

    void OnCreate() override;
    void SwitchTo(VirtualCamera& camera);
    void RecoverRotation();
    void RecoverPosition();

    std::vector<Ref<VirtualCamera>> _cams;
    Quat _slapCamStartRotation;
    Vec3 _slapCamStartPosition;
};

} // namespace Game::Minigames::SlapMiniGame::Scripts
