#pragma once

#include "game/main_game/shooter_base.hpp"

namespace Game::Minigames::ShootVictims::Controller {

class ShootVictimsEnemyController;

struct ShootVictimsShooterValues {
    /// Victims are the runners nearest to this point.
    Ref<SceneObject> _distanceCheckOrigin;
    /// How many each red light selects; lowered for good when fewer are left.
    int _distanceIncludeCount = 3;
};

/// The guard's shooter: after the grace of each red light it marks the runners nearest to the tower as victims, and
/// the gun in the player's hand shoots them.
class ShootVictimsProjectileController : public ShooterBase, public Wired<ShootVictimsShooterValues> {
public:
    static inline Ref<ShootVictimsProjectileController> Instance;
    static inline PerRun<TargetSet> KillableChars;
    /// The players-left count on the display.
    static inline PerRun<int> EnemyLeftCount;

    ShootVictimsProjectileController() : ShooterBase(*KillableChars, *EnemyLeftCount) {}

    /// This red light's victims that are still to be shot.
    std::vector<Ref<ShootVictimsEnemyController>> EnemiesSelectedAsVictim;

    /// Whether a victim of this red light is still standing short of the line.
    bool HasVictimsLeft();
    void ForgetVictim(const ShootVictimsEnemyController& runner);
    int DistanceIncludeCount() const { return _distanceIncludeCount; }

private:
    void OnCreate() override { Instance = this; }
    void OnEnable() override;
    void OnDisable() override;
    void MarkTargets() override;
};

} // namespace Game::Minigames::ShootVictims::Controller
