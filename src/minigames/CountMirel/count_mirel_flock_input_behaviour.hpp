#pragma once

#include "game/game.hpp"

namespace Game::Minigames::CountMirel::Scripts::Behaviours::AI::Flocks {
class CountMirelEnemyFlockBehaviour;
}

namespace Game::Minigames::CountMirel::Scripts::Behaviours {

struct CountMirelFlockInputValues {
    /// Metres a second along the track.
    float _forwardMovementSpeed = 8;
    /// Each drag moves the crowd sideways by the drag's pixels times this times `InputController::DragSeconds`, so
    /// that the same finger steers alike at every frame rate.
    float _horizontalMovementSpeed = 1;
    /// World x bounds of the crowd root; they close in as the crowd grows.
    float _minimumHorizontalMovementRange = -4;
    float _maximumHorizontalMovementRange = 4;
    /// Metres a second onto an enemy group.
    float _combatMovementSpeed = 6;
};

/// Carries the whole crowd: forward after the first touch, sideways by drags, and onto an enemy group that charges.
class CountMirelFlockInputBehaviour : public Behaviour, public Wired<CountMirelFlockInputValues> {
public:
    using EnemyFlocks = std::vector<Ref<AI::Flocks::CountMirelEnemyFlockBehaviour>>;

    /// The crowd has locked onto an enemy group.
    static inline Event<> CombatTriggered;
    /// The bounds close in by one metre on each side for this many runners.
    static constexpr float RunnersPerMetre = 23;

    void Initialize(EnemyFlocks countMirelEnemyFlockBehaviours);
    void RegisterEvents();
    void UnregisterEvents();
    void Dispose() { UnregisterEvents(); }

    float MinimumRange() const { return _minimumHorizontalMovementRange; }
    float MaximumRange() const { return _maximumHorizontalMovementRange; }
    bool IsRunning() const { return _isRunningStarted; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPointerDown();
    void OnDragging(Vec2 position, Vec2 delta);
    void OnDragEnd();
    void OnFlockCountChanged(int count);
    void OnCombatStateTriggered(SceneObject& enemyFlock);
    void OnCombatStateFinished();
    void OnFinished();
    void PlayAll(int type);

    EnemyFlocks _countMirelEnemyFlockBehaviours;
    Vec3 _initialDragPosition;
    float _horizontalMovementValue = 0;
    bool _isDragStarted = false;
    bool _isRunAnimationsTriggered = false;
    bool _isRunningStarted = false;
    bool _isFocusedOnEnemyFlock = false;
    Ref<SceneObject> _targetEnemyFlock;
    float _tempMinXRange = 0;
    float _tempMaxXRange = 0;
};

} // namespace Game::Minigames::CountMirel::Scripts::Behaviours
