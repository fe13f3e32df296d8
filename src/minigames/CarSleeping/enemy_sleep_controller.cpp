/*
 * Drives the ride as a chain of callbacks: each camera move is given the method that runs when it
 * ends. FocusRow turns to the passenger at the row's index, OnFocused lets that one alone sleep,
 * steps the index and opens input, and the public CheckSleepingEnemies picks the next move for the
 * row it is given. The indices are never reset, so one controller plays one ride.
 */
#include "minigames/CarSleeping/enemy_sleep_controller.hpp"

#include "engine/scene/scene.hpp"
#include "game/tutorials/tutorial_controller.hpp"
#include "minigames/CarSleeping/car_sleeping_level_behaviour.hpp"
#include "minigames/CarSleeping/car_sleeping_player_behaviour.hpp"

namespace Game::Minigames::CarSleeping::Scripts {

void EnemySleepController::OnCreate() {
    _levelBehaviour = Object().GetInParents<CarSleepingLevelBehaviour>();
    _player = Scene::Find<CarSleepingPlayerBehaviour>();
}

void EnemySleepController::OnStart() {
    _player->MoveCameraPosition(true, _firstIsFront, {this, &EnemySleepController::OnGameStarted});
}

void EnemySleepController::OnGameStarted() {
    FocusRow(_firstIsFront);
    TutorialController::Instance()->Play(TutorialType::Drag, {}, "DRAG TO SLEEP ALL", 1);
}

/// Turns to the row's next passenger.
void EnemySleepController::FocusRow(bool isFront) {
    const auto& row = Row(isFront);
    const int index = IndexOf(isFront);
    // The index passes the end once the last passenger has been focused; then no camera move and
    // no callback follow.
    if (index >= static_cast<int>(row.size()))
        return;
    const Action focused = isFront ? Action{this, &EnemySleepController::OnFrontFocused}
                                   : Action{this, &EnemySleepController::OnBackFocused};
    _player->FocusTarget(focused, row[static_cast<std::size_t>(index)]->LookAtTransform()->Position());
}

void EnemySleepController::OnFocused(bool isFront) {
    // Both rows are cleared first, so that exactly one passenger on the bus holds CanSleep.
    for (const bool front : {true, false})
        for (const Ref<CarSleepingEnemyBehaviour>& passenger : Row(front))
            passenger->CanSleep = false;
    int& index = IndexOf(isFront);
    Row(isFront)[static_cast<std::size_t>(index)]->CanSleep = true;
    ++index;
    _player->EnableInput(true);
}

void EnemySleepController::CheckSleepingEnemies(bool isFrontSeat) {
    const auto& row = Row(isFrontSeat);
    const bool isRowAsleep = std::ranges::all_of(row, [](const auto& passenger) { return passenger->IsSleeping; });
    if (!isRowAsleep)
        return FocusRow(isFrontSeat);
    // With the front row first, front asleep gives true == true and the seats change; back asleep
    // gives false == true, so the camera goes home.
    if (isFrontSeat == _firstIsFront)
        return ChangeSeat();
    _player->MoveCameraToInitPosition({this, &EnemySleepController::OnBackAtStart});
}

void EnemySleepController::ChangeSeat() {
    _player->MoveCameraPosition(false, _firstIsFront, {this, [this] { FocusRow(!_firstIsFront); }});
}

void EnemySleepController::OnBackAtStart() {
    _player->EnableInput(false);
    _levelBehaviour->Complete(true, 0);
}

} // namespace Game::Minigames::CarSleeping::Scripts
