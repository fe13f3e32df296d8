#pragma once

#include "game/game.hpp"

namespace Game::Minigames::ShootVictims {

namespace Controller {
class ShootVictimsEnemyController;
class ShootVictimsLevelEndController;
class ShootVictimsProjectileController;
} // namespace Controller

struct ShootVictimsFinishLineValues {
    Ref<Controller::ShootVictimsProjectileController> _shootVictimsProjectileController;
    Ref<Controller::ShootVictimsLevelEndController> _shootVictimsLevelEndController;
};

/// The trigger across the line. A runner that reaches it alive is safe, and counts once as finished.
class ShootVictimsFinishLineBehaviour : public Behaviour, public Wired<ShootVictimsFinishLineValues> {
public:
    int FinishedEnemiesCount() const { return static_cast<int>(_finishedEnemies.size()); }
    bool HasFinished(const Controller::ShootVictimsEnemyController& runner) const;

private:
    void OnTriggerEnter(Collider& other) override;

    std::vector<Ref<Controller::ShootVictimsEnemyController>> _finishedEnemies;
};

} // namespace Game::Minigames::ShootVictims
