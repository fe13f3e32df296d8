#pragma once

#include "engine/animation/animator.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/renderer.hpp"
#include "game/main_game/ragdoll_controller.hpp"

namespace Game::Minigames::ShootCookies::Scripts::Controllers {

struct SCCharValues {
    /// Children of `_cookiesTransform`; exactly one of all of them is shown.
    std::vector<Ref<SceneObject>> _brokenCookieList;
    std::vector<Ref<SceneObject>> _unbrokenCookieList;
    Ref<Animator> _animator;
    /// Holds the cookie models; it is laid on the table with them.
    Ref<SceneObject> _cookiesTransform;
    Ref<RagdollController> _ragdollController;
    /// Paint that bursts from the contestant when shot; may be empty.
    Ref<ParticleSystem> _hitFx;
    /// Takes the fallen material when shot; may be empty.
    Ref<SkinnedRenderer> _body;
};

/// A contestant of the queue, who carries a cookie to the judge's table.
class SCCharController : public Behaviour, public Wired<SCCharValues> {
public:
    static constexpr ParameterId State{"State"};
    static constexpr ParameterId Put{"Put"};
    static constexpr int StandingState = 0;
    static constexpr int WalkingState = 1;
    static constexpr int WinnerState = 3;
    static constexpr int BrokenCookieState = 100;
    /// After the trigger "Put", the cookie leaves the hands.
    static constexpr float PutSeconds = 1;
    static constexpr float LaySeconds = 0.5f;

    /// Chooses the cookie: broken or whole, one in two, and then one model of that kind.
    void ShowCookie();
    /// Lays the cookie on `table`, which keeps it.
    void ShowCookie(Ref<SceneObject> table);
    /// Walks there over `duration` seconds of game time and stands.
    void SetMovePosition(Vec3 position, float duration);
    void Kill();
    void PlayWinnerAnimation();
    bool IsBrokenCookie() const { return _isBrokenCookie; }

private:
    void OnStart() override { ShowCookie(); }
    void Stand();
    Routine LayCookie(Ref<SceneObject> table);

    bool _isBrokenCookie = false;
};

} // namespace Game::Minigames::ShootCookies::Scripts::Controllers
