/*
 * Keeps the roster of the player's crowd and moves its runners into formation. Pool events add and
 * remove runners; either change updates the badge and goes out through FlockCountChanged, from
 * which the input behaviour works out how far the crowd may steer. Doors, fights and losses ask
 * for a new formation, but the request waits in a routine before PlaceRunners does the moving, so
 * a burst of events costs one pass. Losing the last runner fails the level, while reaching the
 * finish stops further placings.
 */
#include "minigames/CountMirel/count_mirel_flock_controller.hpp"

#include "minigames/CountMirel/count_mirel_doors.hpp"
#include "minigames/CountMirel/count_mirel_enemy_flock_behaviour.hpp"
#include "minigames/CountMirel/count_mirel_finish_trigger_behaviour.hpp"
#include "minigames/CountMirel/count_mirel_flock_input_behaviour.hpp"
#include "minigames/CountMirel/count_mirel_pooling_controller.hpp"

namespace Game::Minigames::CountMirel::Scripts::Controllers {

using Behaviours::CountMirelFinishTriggerBehaviour;
using Behaviours::CountMirelFlockInputBehaviour;
using Behaviours::AI::Flocks::CountMirelEnemyFlockBehaviour;
using Behaviours::Doors::CountMirelMultiplyDoorBehaviour;
using Behaviours::Doors::CountMirelSumDoorBehaviour;

void CountMirelFlockController::OnCreate() {
    _isSortingEnabled = true;
    _flockList.clear();
    // The starting runner joins through AddFlock like a pooled one, so it is reparented, counted
    // and announced in the same way.
    if (_firstCharacter)
        AddFlock(*_firstCharacter);
}

void CountMirelFlockController::OnEnable() {
    CountMirelPoolingController::CharacterAdded.Add(this, &CountMirelFlockController::AddFlock);
    CountMirelPoolingController::CharacterRemoved.Add(this, &CountMirelFlockController::RemoveFlock);
    CountMirelFinishTriggerBehaviour::PlayerFinished.Add(this, &CountMirelFlockController::OnPlayerFinished);
    CountMirelMultiplyDoorBehaviour::MultiplyEnd.Add(this, &CountMirelFlockController::SortFlock);
    CountMirelSumDoorBehaviour::SumEnd.Add(this, &CountMirelFlockController::SortFlock);
    CountMirelFlockInputBehaviour::CombatTriggered.Add(this, &CountMirelFlockController::SortFlock);
    // The search starts at the parent of the crowd root and takes in inactive groups, so a group
    // that is switched on later is already listened to. OnDisable has to search the same way to
    // reach the same groups.
    for (const Ref<CountMirelEnemyFlockBehaviour>& group :
         Object().Parent()->Parent()->GetAllInChildren<CountMirelEnemyFlockBehaviour>(Inactive::Include))
        group->CombatStateFinished.Add(this, &CountMirelFlockController::SortFlock);
}

void CountMirelFlockController::OnDisable() {
    CountMirelPoolingController::CharacterAdded.Remove(this, &CountMirelFlockController::AddFlock);
    CountMirelPoolingController::CharacterRemoved.Remove(this, &CountMirelFlockController::RemoveFlock);
    CountMirelFinishTriggerBehaviour::PlayerFinished.Remove(this, &CountMirelFlockController::OnPlayerFinished);
    CountMirelMultiplyDoorBehaviour::MultiplyEnd.Remove(this, &CountMirelFlockController::SortFlock);
    CountMirelSumDoorBehaviour::SumEnd.Remove(this, &CountMirelFlockController::SortFlock);
    CountMirelFlockInputBehaviour::CombatTriggered.Remove(this, &CountMirelFlockController::SortFlock);
    for (const Ref<CountMirelEnemyFlockBehaviour>& group :
         Object().Parent()->Parent()->GetAllInChildren<CountMirelEnemyFlockBehaviour>(Inactive::Include))
        group->CombatStateFinished.Remove(this, &CountMirelFlockController::SortFlock);
}

void CountMirelFlockController::AddFlock(SceneObject& character) {
    _flockList.emplace_back(character);
    // Forgets the place from an earlier stay. Pooled runners come back at the same address, and
    // with a stale entry the next sort could take this one as already placed and skip it.
    _placings.erase(&character);
    character.SetParent(Object().Parent(), Keep::WorldPose);
    character.SetLocalScale(0);
    // Newcomers appear at the first place and grow from nothing, so the list of places must not be
    // empty here.
    character.SetLocalPosition(_spawnPositions.front()->LocalPosition());
    Tween::Scale(character, RunnerScale, JoinSeconds);
    ShowCount();
    FlockCountChanged.Raise(static_cast<int>(_flockList.size()));
}

void CountMirelFlockController::RemoveFlock(SceneObject& character) {
    const auto found =
        std::ranges::find_if(_flockList, [&](const Ref<SceneObject>& runner) { return runner.Get() == &character; });
    // A runner that is reported lost twice stops here, so the count is neither lowered nor
    // announced again.
    if (found == _flockList.end())
        return;
    _flockList.erase(found);
    ShowCount();
    const int count = static_cast<int>(_flockList.size());
    FlockCountChanged.Raise(count);
    // The zero has already been announced at this point, before LevelFailed makes the input
    // behaviour drop its handlers. The return skips the closing-up, as nobody is left to move.
    if (count == 0) {
        _levelBehaviour->Complete(false, FailureDelaySeconds);
        HideCount();
        LevelFailed.Raise();
        return;
    }
    // Closes the gap soon, so that an enemy that has reached the middle of the crowd always meets another runner.
    if (!std::exchange(_isCloseUpPending, true))
        Run(CloseUp());
}

// The wait is not restarted by further losses: runners lost at 0, 0.05 and 0.1 seconds share one
// placing at 0.12, and the next loss after that starts a new wait.
Routine CountMirelFlockController::CloseUp() {
    co_await GameSeconds(CloseUpSeconds);
    _isCloseUpPending = false;
    if (_isSortingEnabled)
        PlaceRunners();
}

void CountMirelFlockController::HideCount() {
    if (const Ref<SceneObject> badge = _countText->Object().Parent())
        badge->SetActive(false);
}

void CountMirelFlockController::ShowCount() {
    _countText->SetText(std::to_string(_flockList.size()));
}

void CountMirelFlockController::SortFlock() {
    if (!std::exchange(_isSortPending, true))
        Run(Sort());
}

Routine CountMirelFlockController::Sort() {
    co_await NextFixedStep();
    _isSortPending = false;
    // Read after the wait, so that a sort requested just before the finish is dropped too.
    if (_isSortingEnabled)
        PlaceRunners();
}

void CountMirelFlockController::PlaceRunners() {
    // Runners that no longer exist go first, since the loop below dereferences each entry and the
    // count decides who gets which place.
    std::erase_if(_flockList, [](const Ref<SceneObject>& runner) { return !runner; });
    const std::size_t count = _flockList.size();
    // The oldest runner stays where it is unless it is alone. With five runners four move: entry
    // 4, the newest, goes to slot 0, entry 3 to slot 1, and so on to entry 1 in slot 3. A single
    // runner goes to slot 0, and an empty crowd moves nobody.
    const std::size_t moved = count >= 2 ? count - 1 : count;
    for (std::size_t index = 0; index < moved; ++index) {
        // Runners beyond the last place all share slot 0.
        const std::size_t slot = index < _spawnPositions.size() ? index : 0;
        const Ref<SceneObject>& runner = _flockList[count - 1 - index];
        // One that fell hangs under the track until the pool takes it back: a slot would pull it across the track.
        if (runner->Parent().Get() != Object().Parent().Get())
            continue;
        // A fresh entry also says slot 0, so isNew is what tells a runner that was never placed
        // from one already sent there.
        const auto [placing, isNew] = _placings.try_emplace(runner.Get());
        if (!isNew && placing->second.slot == slot)
            continue;
        placing->second.slot = slot;
        // Without this the old move and the new one would both write the runner's position.
        placing->second.move.Kill();
        placing->second.move = Tween::LocalMove(runner, _spawnPositions[slot]->LocalPosition(), _moveDuration);
    }
}

void CountMirelFlockController::OnPlayerFinished() {
    _isSortingEnabled = false;
}

} // namespace Game::Minigames::CountMirel::Scripts::Controllers
