#pragma once

#include "game/main_game/char_controller.hpp"
#include "game/main_game/soldier_controller.hpp"

namespace Game::Scripts::Behaviours {

class ProjectileSpawner;

struct ProjectileValues {
    /// Any of the three may be left empty.
    Ref<SoldierController> _soldierController;
    Ref<SceneObject> _muzzle;
    Ref<Behaviours::ProjectileSpawner> ProjectileSpawner;
    Ease _ease = Ease::Flash;
};

/// One pooled bullet, which homes in on a runner. It rests, hidden, at its spawner or else where it was placed.
class Projectile : public Behaviour, public Wired<ProjectileValues> {
public:
    /// Once for each runner, other than the player, that a projectile kills.
    static inline Event<Ref<CharController>> OnCharacterDead;

    /// With `forceDie` the player does not get up again. A flight that is still under way lands first.
    void MoveTargetObject(Ref<CharController> target, float duration, bool forceDie) {
        Launch(target, duration, forceDie, 0, _ease);
    }
    void MoveTargetObject(Ref<CharController> target, float duration, bool forceDie, float yOffset) {
        Launch(target, duration, forceDie, yOffset, Ease::OutQuad);
    }
    void ResetPositionBullet();

private:
    void OnStart() override;
    void Launch(Ref<CharController> target, float duration, bool forceDie, float yOffset, Ease ease);
    void Hit(CharController& target, bool forceDie);
    void Kill(CharController& bot);

    Vec3 _defaultPos;
    Ref<SceneObject> _defaultParent;
    TweenHandle _flight;
};

struct ProjectileSpawnerValues {
    /// At least one.
    std::vector<Ref<Projectile>> Projectiles;
};

class ProjectileSpawner : public Component, public Wired<ProjectileSpawnerValues> {
public:
    /// The one that was sent longest ago.
    Ref<Projectile> TakeNext() { return TakeInTurn(Projectiles); }

    static Ref<Projectile> TakeInTurn(std::vector<Ref<Projectile>>& pool);
};

} // namespace Game::Scripts::Behaviours
