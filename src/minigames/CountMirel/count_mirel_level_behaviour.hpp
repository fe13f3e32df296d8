#pragma once

#include "game/flow/level_behaviour.hpp"

namespace Game::Minigames::CountMirel::Scripts {
namespace Behaviours {
class CountMirelFlockInputBehaviour;
class CountMirelCircularIndicatorBehaviour;
namespace AI::Flocks {
class CountMirelEnemyFlockBehaviour;
}
namespace Doors {
class CountMirelBaseDoorBehaviour;
}
} // namespace Behaviours
namespace Controllers {
class CountMirelPoolingController;
class CountMirelFlockController;
namespace Effects {
class FloatingTextSpawnController;
}
} // namespace Controllers
namespace Views {
class CountMirelEnemyFlockCountView;
}
} // namespace Game::Minigames::CountMirel::Scripts

namespace Game::Minigames::CountMirel::Scripts::Behaviours {

struct CountMirelLevelValues {
    Ref<CountMirelFlockInputBehaviour> _countMirelFlockInputBehaviour;
    std::vector<Ref<AI::Flocks::CountMirelEnemyFlockBehaviour>> _countMirelEnemyFlockBehaviours;
    std::vector<Ref<CountMirelCircularIndicatorBehaviour>> _countMirelCircularIndicatorBehaviour;
    Ref<Controllers::CountMirelPoolingController> _countMirelPoolingController;
    Ref<Controllers::CountMirelFlockController> _countMirelFlockController;
    Ref<Controllers::Effects::FloatingTextSpawnController> _floatingTextSpawnController;
    std::vector<Ref<Doors::CountMirelBaseDoorBehaviour>> _countMirelBaseDoorBehaviours;
    std::vector<Ref<Views::CountMirelEnemyFlockCountView>> _countMirelEnemyFlockCountViews;
};

/// The crowd runner: grow the crowd through gates, get it past enemy groups and the water, and let it beat the boss.
/// Lost when the crowd is gone; won when the boss is.
class CountMirelLevelBehaviour : public LevelBehaviour, public Wired<CountMirelLevelValues> {
public:
    static constexpr const char* HintText = "Drag To Start";

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstTouch();
};

} // namespace Game::Minigames::CountMirel::Scripts::Behaviours
