#pragma once

#include "game/game.hpp"
#include "minigames/CarSleeping/car_sleeping_enemy_behaviour.hpp"

namespace Game::Minigames::CarSleeping::Scripts {

class CarSleepingLevelBehaviour;
class CarSleepingPlayerBehaviour;

struct SleepRowsValues {
    bool _firstIsFront = true;
    /// In the order in which the camera visits them.
    std::vector<Ref<CarSleepingEnemyBehaviour>> _backSeatEnemies;
    std::vector<Ref<CarSleepingEnemyBehaviour>> _frontSeatEnemies;
};

/// Runs the ride: one row's passengers one by one, then the other row's, then back to the start and the win.
class EnemySleepController : public Behaviour, public Wired<SleepRowsValues> {
public:
    void CheckSleepingEnemies(bool isFrontSeat);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnGameStarted();
    void FocusRow(bool isFront);
    void OnFrontFocused() { OnFocused(true); }
    void OnBackFocused() { OnFocused(false); }
    void OnFocused(bool isFront);
    void ChangeSeat();
    void OnBackAtStart();

    std::vector<Ref<CarSleepingEnemyBehaviour>>& Row(bool isFront) {
        return isFront ? _frontSeatEnemies : _backSeatEnemies;
    }
    int& IndexOf(bool isFront) { return isFront ? _frontEnemyIndex : _backEnemyIndex; }

    Ref<CarSleepingLevelBehaviour> _levelBehaviour;
    Ref<CarSleepingPlayerBehaviour> _player;
    int _frontEnemyIndex = 0;
    int _backEnemyIndex = 0;
};

} // namespace Game::Minigames::CarSleeping::Scripts
