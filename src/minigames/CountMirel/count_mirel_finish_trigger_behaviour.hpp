#pragma once

#include "engine/physics/collider.hpp"
#include "game/game.hpp"

namespace Game::Minigames::CountMirel::Scripts::Controllers {
class CountMirelBossController;
}

namespace Game::Minigames::CountMirel::Scripts::Behaviours {

struct CountMirelFinishTriggerValues {
    Ref<Controllers::CountMirelBossController> _countMirelBossController;
};

/// A trigger across the track: the first runner tagged "Player" through it ends the run and wakes the boss.
class CountMirelFinishTriggerBehaviour : public Behaviour, public Wired<CountMirelFinishTriggerValues> {
public:
    static inline Event<> PlayerFinished;

private:
    void OnTriggerEnter(Collider& other) override;

    bool _isEndGameReached = false;
};

} // namespace Game::Minigames::CountMirel::Scripts::Behaviours
