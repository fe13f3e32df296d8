#pragma once

#include "game/flow/level_behaviour.hpp"
#include "game/main_game/char_controller.hpp"

namespace Game::Minigames::ShootVictims {
class ShootVictimsFinishLineBehaviour;
}

namespace Game::Minigames::ShootVictims::Controller {

class ShootVictimsProjectileController;

struct ShootVictimsLevelEndValues {
    Ref<LevelBehaviour> _levelBehaviour;
    Ref<SceneObject> _enemyGroupParent;
    Ref<ShootVictimsFinishLineBehaviour> _shootVictimsFinishLineBehaviour;
    Ref<ShootVictimsProjectileController> _shootVictimsProjectileController;
    /// Hidden once the level is won.
    Ref<SceneObject> _crosshair;
    Ref<SceneObject> _watcher;
};

/// Wins the level once every runner still alive is over the line. Each runner counts once, as dead or as finished.
class ShootVictimsLevelEndController : public Behaviour, public Wired<ShootVictimsLevelEndValues> {
public:
    static constexpr float WinDelaySeconds = 1;

    int CurrentAliveEnemyCount() const { return _currentAliveEnemyCount; }
    /// Finishes the level if the finished have caught up with the living.
    void CheckLevelEnd();
    /// Only the first call counts.
    void FinishLevel();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCharacterDead(Ref<CharController> runner);

    int _currentAliveEnemyCount = 0;
    /// The runners already taken off the living.
    std::vector<Ref<CharController>> _deadEnemies;
    bool _isLevelFinished = false;
};

} // namespace Game::Minigames::ShootVictims::Controller
