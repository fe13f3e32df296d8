#pragma once

#include "engine/animation/animator.hpp"
#include "engine/camera/virtual_camera.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/game.hpp"
#include "minigames/Glass/glass_behaviour.hpp"

namespace Game::Minigames::GlassStepping::Scripts {

struct GlassPlayerValues {
    /// The ragdoll's hips.
    Ref<SceneObject> _hips;
    /// The camera that follows this avatar.
    Ref<VirtualCamera> _cam;
};

/// An avatar: it jumps from panel to panel, and falls limp through a false one. A dead avatar stays where it lies.
class GlassPlayerBehaviour : public Behaviour, public Wired<GlassPlayerValues> {
public:
    /// Panels this avatar has jumped onto, after which the countdown stops: one for each pair of the bridge.
    static constexpr int BridgePairs = 6;

    Ref<Engine::Animator> Animator;
    bool IsDead = false;

    /// Onto a panel; the countdown starts with the first one, and stops with a true one at the end of the bridge.
    void Jump(Ref<GlassBehaviour> glass);
    /// Onto the far side.
    void Jump(Ref<SceneObject> target, Action onComplete);
    void OnComplete(Ref<GlassBehaviour> glass);
    void Die();
    /// Lets the body fall under physics, or holds it where it is.
    void ActivateRagdoll(bool state);
    /// On the far side: the camera lets go, and the avatar turns back towards `startPoint` and walks.
    void GameEnd(Vec3 startPoint);
    void PlayDustFx();
    /// Once: the splash where the hips meet the water, and the camera lets go.
    void PlayWaterSplashFx();
    void Initialize(Ref<VirtualCamera> cam, Vec3 offset);
    void SetWaterSplashFxForNewPlayer(Ref<ParticleSystem> effect) { _waterSplashFx = effect; }
    void SetDustFxForNewPlayer(Ref<ParticleSystem> effect) { _dustFx = effect; }

    /// Since it landed on a false panel.
    bool HasFallen() const { return _hasFallen; }
    void KillTweens();
    const std::vector<Ref<GlassBehaviour>>& JumpedGlasses() const { return _jumpedGlasses; }

private:
    static constexpr float DustDelaySeconds = 0.2f;
    static constexpr float TurnSeconds = 0.15f;
    static constexpr float JumpHeight = 0.3f;
    static constexpr float JumpSeconds = 0.7f;
    static constexpr float DieDelaySeconds = 2.5f;

    void OnCreate() override;
    void Leap(Vec3 to, Action onLanded);
    void Fall();

    std::vector<Ref<RigidBody>> _bodies;
    std::vector<Ref<Collider>> _limbs;
    Ref<ParticleSystem> _waterSplashFx;
    Ref<ParticleSystem> _dustFx;
    bool _playerHitGround = false;
    bool _hasFallen = false;
    std::vector<Ref<GlassBehaviour>> _jumpedGlasses;
};

/// The water below the bridge: a trigger that hears the bodies of the fallen.
class GroundController : public Behaviour {
    void OnTriggerEnter(Collider& other) override;
};

} // namespace Game::Minigames::GlassStepping::Scripts
