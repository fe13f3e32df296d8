#pragma once

#include "engine/animation/animator.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/game.hpp"

namespace Game::Minigames::CookieGame::Scripts {

struct CookieSoldierValues {
    /// Goes off when it is shown.
    Ref<SceneObject> _muzzle;
    /// The player's head.
    Ref<RigidBody> _headRB;
};

/// The guard who shoots the player once the cookie has cracked.
class CookieSoldier : public Behaviour, public Wired<CookieSoldierValues> {
public:
    /// Aims and fires; the shot lands 1.3 s later on real time, and the level is lost.
    void AttackAnimator();

private:
    static constexpr float ShotSeconds = 1.3f;
    static constexpr float LossDelaySeconds = 1.5f;

    void OnStart() override { _animator = Object().GetInChildren<Animator>(); }
    void Shoot();

    Ref<Animator> _animator;
};

} // namespace Game::Minigames::CookieGame::Scripts
