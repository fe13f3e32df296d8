#pragma once

#include "engine/ui/ui_rect.hpp"
#include "game/game.hpp"

namespace Game::Minigames::ShootVictims::Controller {
class ShootVictimsEnemyController;
class ShootVictimsProjectileController;
} // namespace Game::Minigames::ShootVictims::Controller

namespace Game::Minigames::ShootVictims::Scripts::Controllers {

struct ShotVictimCrossHairValues {
    /// The runners' layers.
    LayerMask _layerMask = AllLayers;
    Ref<ShootVictims::Controller::ShootVictimsProjectileController> _projectileController;
};

/// The sight in the middle of the screen. While the finger is down, it fires at the victim under it during red.
class ShotVictimCrossHairController : public Behaviour, public Wired<ShotVictimCrossHairValues> {
public:
    static constexpr float RayLength = 50000;
    static constexpr float FlightSeconds = 0.5f;
    /// The cork flies at the chest, not the feet.
    static constexpr float AimHeight = 1;

    /// Whether the runner may be shot now: a victim of this red light's choosing that is still up and short of the
    /// line.
    static bool IsShootable(const ShootVictims::Controller::ShootVictimsEnemyController& runner);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnPointerDown() { _isFire = true; }
    void OnPointerUp() { _isFire = false; }
    void Fire(ShootVictims::Controller::ShootVictimsEnemyController& victim);

    Ref<UiRect> _rectTransform;
    bool _isFire = false;
};

} // namespace Game::Minigames::ShootVictims::Scripts::Controllers
