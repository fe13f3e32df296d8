#pragma once

#include "engine/camera/virtual_camera.hpp"
#include "game/flow/level_behaviour.hpp"
#include "game/main_game/watcher_base.hpp"

namespace Game::Minigames::ShootVictims::Helpers {

struct ShootVictimsCameraValues {
    /// Shows the whole mat from above the tower, until the first touch or a moment has passed.
    Ref<VirtualCamera> _introCam;
    /// Enabled once the level has ended.
    Ref<VirtualCamera> _finishCam;
    Ref<LevelBehaviour> _level;
    /// Turns away once the level is over, so that the winners are not left under her beams.
    Ref<WatcherBase> _watcher;
};

/// Eases from the view over the mat into the guard's sight, and out to the line once the level is over, when the
/// light's signal leaves the screen.
class ShootVictimsCameraController : public Behaviour, public Wired<ShootVictimsCameraValues> {
public:
    static constexpr float IntroSeconds = 1.6f;

private:
    void OnStart() override;
    void OnDisable() override;
    void OnUpdate() override;
    void EndIntro();
};

/// Shows this level's light on the in-game panel's signal.
class ShootVictimsLightDisplay : public Behaviour {
    void OnEnable() override;
    void OnDisable() override;
    void OnLightChanged(LightType light, float duration);
};

} // namespace Game::Minigames::ShootVictims::Helpers
