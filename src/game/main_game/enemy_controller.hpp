#pragma once

#include "game/main_game/char_controller.hpp"
#include "game/main_game/watcher_base.hpp"

namespace Game::Scripts::Controllers {

struct BotValues {
    float _changeDirectionDuration = 0.5f;
    /// Its attention, which dwindles without a floor.
    float _iqPercent = 100;
    /// The game seconds between two looks at the light when its attention has reached 0.
    float _checkLightMaxDuration = 2;
};

/// A runner that obeys the level's watcher by itself, ever more slowly, and weaves from side to side.
class BotController : public CharController, public Wired<BotValues> {
protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    virtual float SidestepShare() const { return 1; }

private:
    void ChooseDirection();
    void CheckLight();

    float _iqLessSpeed = 0;
    double _directionTime = 0;
    double _checkLightTime = 0;
    Ref<WatcherBase> _watcherController;
};

/// A bot of the main game.
class EnemyController : public BotController {
public:
    bool isEnemy() const override { return true; }
};

struct EnemyPositionValues {
    float _enemyGap = 3;
    float _firstEnemyPosZ = 0;
};

/// Loosens the ranks of the bots below its object.
class EnemyPositionRandomizer : public Component, public Wired<EnemyPositionValues> {
public:
    /// Puts an object one gap further along than the one before.
    void RandomizePositionZ(SceneObject& object);

private:
    void OnCreate() override;
};

} // namespace Game::Scripts::Controllers
