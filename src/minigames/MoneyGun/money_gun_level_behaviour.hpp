#pragma once

#include "game/flow/level_behaviour.hpp"
#include "minigames/MoneyGun/money_gun_victim_controller.hpp"

namespace Game::Minigames::MoneyGun::Scripts {

struct MoneyGunLevelValues {
    std::vector<Ref<MoneyGunVictimController>> _victims;
};

/// A courtyard of poor victims to shower with notes until every one of them is rich. It cannot be lost in play.
class MoneyGunLevelBehaviour : public LevelBehaviour, public Wired<MoneyGunLevelValues> {
public:
    /// Once, when the last victim turns rich, before the level completes.
    Event<> MoneyGunLevelComplete;

    /// Completes the running money-gun level; logs and does nothing without one.
    static void LevelComplete(bool isSuccess, float delayTime);
    /// The level's own second chance; nothing in the game offers it.
    void RetryComplete();
    void AVictimLiberated(Ref<MoneyGunVictimController> victim);

    const std::vector<Ref<MoneyGunVictimController>>& VictimsCurrent() const { return _victimsCurrent; }

private:
    void OnStart() override;
    void OnDisable() override;
    void OnSecondChanceWatched();
    void OnSecondChanceDeclined();

    bool _isSecondChanceUsed = false;
    std::vector<Ref<MoneyGunVictimController>> _victimsCurrent;
};

} // namespace Game::Minigames::MoneyGun::Scripts
