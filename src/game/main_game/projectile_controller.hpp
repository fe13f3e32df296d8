#pragma once

#include "game/main_game/shooter_base.hpp"

namespace Game::Scripts::Controllers {

/// The main game's shooter: after the grace of each red light it marks whoever moves, and shoots them one by one.
class ProjectileController : public ShooterBase {
public:
    static inline Ref<ProjectileController> Instance;
    /// The watcher keeps red while this is not empty.
    static inline PerRun<TargetSet> KillableChars;
    static inline PerRun<int> EnemyLeftCount;

    ProjectileController() : ShooterBase(*KillableChars, *EnemyLeftCount) {}

    /// A projectile has been sent at the player.
    bool PlayerShot = false;

private:
    void OnCreate() override { Instance = this; }
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void MarkTargets() override;
};

} // namespace Game::Scripts::Controllers
