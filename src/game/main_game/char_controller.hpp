#pragma once

#include "engine/particles/particle_system.hpp"
#include "engine/physics/character_mover.hpp"
#include "game/main_game/animation_controller.hpp"
#include "game/main_game/ragdoll_controller.hpp"

namespace Game::Scripts::Controllers {

/// A routine together with the component that runs it.
struct CoroutineData {
    RoutineHandle routine;
    Ref<Behaviour> host;
};

struct CharValues {
    Ref<AnimationController> _animationController;
    Ref<CharacterMover> _characterController;
    Ref<RagdollController> _ragdollController;
    /// Metres a second.
    float _forwardSpeed = 5;
    float _leftRightSpeed = 5;
    /// A steady rate of sinking, not an acceleration.
    float _gravityForce = -9.41f;
    /// The ground that may be walked on.
    LayerMask _moveableLayer = AllLayers;
    Ref<SceneObject> _model;
    Ref<ParticleSystem> _deadFX;
    Material _grayOutMaterial;
    Material _defaultMaterial;
    /// Without any, every skinned renderer below the runner.
    std::vector<Ref<SkinnedRenderer>> _renderers;
    float _outLineSize = 10;
};

/// Base of every runner on a track that leads along +z.
class CharController : public Behaviour, public Wired<CharValues> {
public:
    /// Down or dead.
    bool IsDead = false;
    /// A projectile is on its way, or the runner is down from one.
    bool IsShooting = false;
    bool HaveShield = false;
    bool IsWinnerCharacter = false;
    /// The speed pad's routine that may still reset this runner's speed.
    std::optional<Controllers::CoroutineData> CoroutineData;

    /// The scene's runners that pass the test, the furthest along the track first.
    static std::vector<Ref<CharController>> FurthestFirst(const std::function<bool(const CharController&)>& test);
    /// Those that move, and are neither dead, safe nor already under fire.
    static std::vector<Ref<CharController>> Movers();
    static void HideAllMarks();

    Ref<SceneObject> ModelTransform() const { return _model; }
    Ref<CharacterMover> GetCharacterController() const { return _characterController; }
    Ref<AnimationController> GetAnimationController() const { return _animationController; }
    float ForwardSpeed() const { return _forwardSpeed; }
    void SetForwardSpeed(float speed) { _forwardSpeed = speed; }
    float DefaultForwardSpeed() const { return _defaultForwardSpeed; }
    void SetDefaultSpeed() { _forwardSpeed = _defaultForwardSpeed; }
    virtual bool isPlayer() const { return false; }
    virtual bool isEnemy() const { return false; }
    bool isMoving() const { return _move; }
    bool isCanMoveForward() const { return HasGroundAt(Object().Forward()); }
    bool isCanMoveLeftOrRight(float direction) const { return HasGroundAt(Object().Right() * 1.5f * direction); }

    /// The red outline of a target. A winner shows none.
    void SetMarkVisible(bool show, bool force = false);
    /// Walks on past the line, and celebrates.
    void CharFinished();

    /// A runner that can lose limbs loses one first.
    void RagdollActivate(Vec3 direction, float forceMultiplier);
    void RagdollDisable() { _ragdollController->DisableRagdollDeath(); }
    void GrayOutMaterial();
    void ResetMaterial();
    void PlayDeadFX();

protected:
    void OnCreate() override;
    /// Runs while `_move` is set, and sinks.
    void OnUpdate() override;
    void Sidestep(float speedShare = 1);

    /// From -1, left, to 1.
    float _direction = 0;
    bool _move = false;
    bool _isFinished = false;

private:
    bool HasGroundAt(Vec3 offset) const;

    Rgba _outlineOffColor;
    float _defaultForwardSpeed = 0;
};

} // namespace Game::Scripts::Controllers
