/*
 * Moves the crowd's root object, and the runners parented to it follow. The first touch starts the
 * run; from then on each update either advances along the track within the side bounds or, during
 * a fight, heads for the enemy group. Drags shift the root directly as they arrive, and the next
 * running update brings it back inside the bounds. Initialize must come first, as it hooks up the
 * events and saves the bounds that the narrowing is worked out from. The finish and a failed level
 * both end in OnFinished, which stops the movement and the listening.
 */
#include "minigames/CountMirel/count_mirel_flock_input_behaviour.hpp"

#include "game/input/input_controller.hpp"
#include "minigames/CountMirel/count_mirel_animation_controller.hpp"
#include "minigames/CountMirel/count_mirel_enemy_flock_behaviour.hpp"
#include "minigames/CountMirel/count_mirel_finish_trigger_behaviour.hpp"
#include "minigames/CountMirel/count_mirel_flock_controller.hpp"

namespace Game::Minigames::CountMirel::Scripts::Behaviours {
namespace {

using Controllers::AnimationType;
using Controllers::CountMirelAnimationController;
using Controllers::CountMirelFlockController;

/// Below the lower bound gives the lower bound, and otherwise above the upper gives the upper, whichever is larger.
float ClampTo(float value, float lower, float upper) {
    if (value < lower)
        return lower;
    return value > upper ? upper : value;
}

} // namespace

void CountMirelFlockInputBehaviour::OnCreate() {
    PlayAll(static_cast<int>(AnimationType::Idle));
}

void CountMirelFlockInputBehaviour::Initialize(EnemyFlocks countMirelEnemyFlockBehaviours) {
    _countMirelEnemyFlockBehaviours = std::move(countMirelEnemyFlockBehaviours);
    RegisterEvents();
    // The untouched bounds are kept because each new count is worked out from them, not from
    // bounds that are already narrowed.
    _tempMinXRange = _minimumHorizontalMovementRange;
    _tempMaxXRange = _maximumHorizontalMovementRange;
}

void CountMirelFlockInputBehaviour::RegisterEvents() {
    using Self = CountMirelFlockInputBehaviour;
    InputController::Dragging.Add(this, &Self::OnDragging);
    InputController::DragEnd.Add(this, &Self::OnDragEnd);
    InputController::PointerDown.Add(this, &Self::OnPointerDown);
    CountMirelFlockController::FlockCountChanged.Add(this, &Self::OnFlockCountChanged);
    CountMirelFinishTriggerBehaviour::PlayerFinished.Add(this, &Self::OnFinished);
    for (const Ref<AI::Flocks::CountMirelEnemyFlockBehaviour>& group : _countMirelEnemyFlockBehaviours) {
        group->CombatStateTriggered.Add(this, &Self::OnCombatStateTriggered);
        group->CombatStateFinished.Add(this, &Self::OnCombatStateFinished);
    }
    CountMirelFlockController::LevelFailed.Add(this, &Self::OnFinished);
}

void CountMirelFlockInputBehaviour::UnregisterEvents() {
    using Self = CountMirelFlockInputBehaviour;
    InputController::Dragging.Remove(this, &Self::OnDragging);
    InputController::DragEnd.Remove(this, &Self::OnDragEnd);
    InputController::PointerDown.Remove(this, &Self::OnPointerDown);
    CountMirelFlockController::FlockCountChanged.Remove(this, &Self::OnFlockCountChanged);
    CountMirelFinishTriggerBehaviour::PlayerFinished.Remove(this, &Self::OnFinished);
    for (const Ref<AI::Flocks::CountMirelEnemyFlockBehaviour>& group : _countMirelEnemyFlockBehaviours) {
        // A group may be gone by the time the level is torn down, while the static events still
        // need their handlers removed.
        if (!group)
            continue;
        group->CombatStateTriggered.Remove(this, &Self::OnCombatStateTriggered);
        group->CombatStateFinished.Remove(this, &Self::OnCombatStateFinished);
    }
    CountMirelFlockController::LevelFailed.Remove(this, &Self::OnFinished);
}

void CountMirelFlockInputBehaviour::OnUpdate() {
    if (!_isRunningStarted)
        return;
    SceneObject& root = Object();
    // A fight replaces the forward run and the side bounds altogether. If the target vanishes
    // while the focus is still set, the crowd stands still until the group reports the end of the
    // fight.
    if (_isFocusedOnEnemyFlock || _targetEnemyFlock) {
        if (_targetEnemyFlock)
            root.SetPosition(
                MoveTowards(root.Position(), _targetEnemyFlock->Position(), _combatMovementSpeed * Time::Delta()));
        return;
    }
    root.Translate(root.Forward() * (_forwardMovementSpeed * Time::Delta()));
    Vec3 position = root.Position();
    // Drags are not limited when they are applied, so this is where they are held to the bounds.
    // It also pulls the crowd back in after a fight that led it outside them.
    position.x = ClampTo(position.x, _minimumHorizontalMovementRange, _maximumHorizontalMovementRange);
    root.SetPosition(position);
}

void CountMirelFlockInputBehaviour::OnPointerDown() {
    _isRunningStarted = true;
    // Later touches leave the animations alone, so the run cycle is not started over each time the
    // finger comes down.
    if (std::exchange(_isRunAnimationsTriggered, true))
        return;
    PlayAll(static_cast<int>(AnimationType::Run));
}

void CountMirelFlockInputBehaviour::PlayAll(int type) {
    for (const Ref<CountMirelAnimationController>& animation :
         Object().GetAllInChildren<CountMirelAnimationController>())
        animation->PlayAnimation(static_cast<AnimationType>(type));
}

void CountMirelFlockInputBehaviour::OnDragging(Vec2 position, Vec2 delta) {
    // Steering is ignored while the crowd is heading for a group, or drags would pull it off its
    // line.
    if (_isFocusedOnEnemyFlock && _targetEnemyFlock)
        return;
    if (!std::exchange(_isDragStarted, true))
        _initialDragPosition = {position, 0};
    Object().Translate(Object().Right() * (delta.x * _horizontalMovementSpeed * InputController::DragSeconds));
}

void CountMirelFlockInputBehaviour::OnDragEnd() {
    _initialDragPosition = {};
    _horizontalMovementValue = 0;
    _isDragStarted = false;
}

// With the default bounds of -4 and 4, 46 runners close in 2 metres a side, giving -2 and 2.
// Falling to 23 runners moves the right bound back out to 3, but the left one stays at -2. From 69
// runners on, the bounds rest at -1 and 1, so some room to steer is left however large the crowd.
void CountMirelFlockInputBehaviour::OnFlockCountChanged(int count) {
    const float closing = static_cast<float>(count) / RunnersPerMetre;
    _maximumHorizontalMovementRange = ClampTo(_tempMaxXRange - closing, 1, _tempMaxXRange);
    // The left bound only ever moves right: its lower limit is where it stands.
    _minimumHorizontalMovementRange = ClampTo(_tempMinXRange + closing, _minimumHorizontalMovementRange, -1);
}

// The target is set before the event goes out, so listeners find the crowd already locked on. The
// flock controller answers it by sorting the runners.
void CountMirelFlockInputBehaviour::OnCombatStateTriggered(SceneObject& enemyFlock) {
    _targetEnemyFlock = enemyFlock;
    _isFocusedOnEnemyFlock = true;
    CombatTriggered.Raise();
}

void CountMirelFlockInputBehaviour::OnCombatStateFinished() {
    _targetEnemyFlock = nullptr;
    _isFocusedOnEnemyFlock = false;
}

// Dropping the handlers matters as much as clearing the flag: another touch would otherwise set
// the run going again. The level's OnDisable unregisters once more later, so removing a handler
// twice has to stay harmless.
void CountMirelFlockInputBehaviour::OnFinished() {
    UnregisterEvents();
    _isRunningStarted = false;
}

} // namespace Game::Minigames::CountMirel::Scripts::Behaviours
