#pragma once

#include "engine/camera/virtual_camera.hpp"
#include "game/game.hpp"

namespace Game::Scripts::Controllers {

struct MainCameraValues {
    std::vector<Ref<VirtualCamera>> _followCams;
    Ref<VirtualCamera> _victoryCam;
    Ref<VirtualCamera> _watcherCam;
};

/// Opens the main game on the doll, pulls back to the player, and has the hint shown.
class CameraController : public Behaviour, public Wired<MainCameraValues> {
public:
    void PrioritizeVictoryCam();

private:
    void OnStart() override { Run(Introduce()); }
    void OnUpdate() override;
    Routine Introduce();

    std::size_t _followCamInUse = 0;
};

} // namespace Game::Scripts::Controllers
