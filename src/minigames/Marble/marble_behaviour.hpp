#pragma once

#include "engine/physics/rigid_body.hpp"
#include "game/game.hpp"
#include "minigames/Marble/marble_owner.hpp"

namespace Game::Minigames::MarbleGame::Scripts::Behaviours {

struct MarbleValues {
    /// The player's throw for no swipe, and for a swipe of `_maxInputRangeToMaximizeForce` upwards; a longer swipe
    /// throws harder still. Impulses along the world's forward axis.
    float _minForce = 0;
    float _maxForce = 0;
    /// The opponent's gentle and hard throws.
    float _minSlowForce = 0;
    float _maxSlowForce = 0;
    float _minFastForce = 0;
    float _maxFastForce = 0;
    /// Screen pixels.
    float _maxInputRangeToMaximizeForce = 1;
    /// The layers of the ground zones.
    LayerMask _rewardGroundLayer = 0;
    MarbleOwner _owner = MarbleOwner::Player;
};

/// One marble: waits in its side's line, is thrown by a swipe or by the opponent's flick, rolls, and reports the zone
/// on which it comes to rest.
class MarbleBehaviour : public Behaviour, public Wired<MarbleValues> {
public:
    /// Out of every hundred of the opponent's throws, this many are hard ones.
    static constexpr int FastThrowsInHundred = 21;
    /// Below this squared speed, in square metres a second, the marble counts as at rest.
    static constexpr float RestSquaredSpeed = 0.5f;
    /// How far below its middle the marble looks for a zone, in metres.
    static constexpr float ZoneRayLength = 2;

    /// The marble is to be thrown now.
    Event<> Throw;
    /// The opponent's throwing arm should swing.
    static inline Event<> HandlAnim;
    /// The marble has come to rest on a zone that counts.
    Event<> Landed;

    /// Metres to the wall, measured when the duel is decided.
    float DistanceToWall = 0;

    MarbleOwner Owner() const { return _owner; }
    float CurrentForce() const { return _currentForce; }

    /// In the hand: the player's marble waits for a swipe, the opponent's swings the arm.
    void Initialize();
    /// Sets the marble free, with the strength chosen, and watches it roll.
    void AddForce();
    void OnToss();

    void OnPointerDown(Vec2 pointer);
    void OnDragging(Vec2 pointer, Vec2 movement);
    void OnPointerUp();

private:
    static constexpr float SwingDelaySeconds = 0.3f;
    static constexpr float WatchDelaySeconds = 0.2f;
    static constexpr float Scatter = 100;
    static constexpr float OpponentScatter = 30;
    static constexpr float Spin = 5000;
    static constexpr float LiftShare = 50;

    void OnCreate() override { _rigidbody = Object().Get<RigidBody>(); }
    void OnDisable() override;
    /// At every step of the physics, not every frame: a slow frame takes several steps, and a marble that has come to
    /// rest in the first of them must not roll on through the others.
    void OnFixedUpdate() override;
    Routine SwingArm();
    void StartWatching() { _tossed = true; }
    void StopListening();

    Ref<RigidBody> _rigidbody;
    float _currentForce = 0;
    Vec2 _initialInputPos;
    bool _isPressed = false;
    bool _tossed = false;
};

} // namespace Game::Minigames::MarbleGame::Scripts::Behaviours
