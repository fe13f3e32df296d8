#pragma once

#include "engine/animation/animator.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/texture.hpp"
#include "game/game.hpp"

namespace Game::Minigames::CarSleeping::Scripts {

class EnemySleepController;

struct PassengerValues {
    /// The seated pose, for the animator's "Type".
    int _animType = 0;
    float _sleepTime = 1.5f;
    Ref<ParticleSystem> _sleepFx;
    TexturePtr _sleepTexture;
    TexturePtr _wakeTexture;
    /// The object with the body's skinned mesh.
    Ref<SceneObject> _stickmanObject;
    bool _isFrontSeat = false;
    Ref<SceneObject> _lookAtTransform;
    /// The body that the seat belt holds: it stays put while the rest of a sleeper goes limp.
    Ref<RigidBody> _belted;
};

/// One passenger: awake until the spray has rested on them long enough, then asleep and limp in the seat.
class CarSleepingEnemyBehaviour : public Behaviour, public Wired<PassengerValues> {
public:
    static constexpr float CheckDelaySeconds = 0.7f;

    bool IsSleeping = false;
    bool CanSleep = false;

    bool IsFrontSeat() const { return _isFrontSeat; }
    Ref<SceneObject> LookAtTransform() const { return _lookAtTransform; }
    float CurrentSleepTime() const { return _currentSleepTime; }

    void Sleep();
    /// Seconds of spray; enough of them put the passenger to sleep.
    void IncreaseSleepTime(float count);
    void ActivateRagdoll(bool state);

private:
    void OnCreate() override;
    void ShowFace(const TexturePtr& texture);

    Ref<Animator> _animator;
    std::vector<Ref<RigidBody>> _bodies;
    Ref<EnemySleepController> _sleepController;
    float _currentSleepTime = 0;
};

} // namespace Game::Minigames::CarSleeping::Scripts
