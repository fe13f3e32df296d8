#pragma once

#include "game/game.hpp"

namespace Game::Minigames::CountMirel::Scripts::Behaviours::AI::Flocks::Agents {
class CountMirelBaseFlockAgentBehaviour;
}

namespace Game::Minigames::CountMirel::Scripts::Behaviours::AI::Flocks {

using AgentList = std::vector<Ref<Agents::CountMirelBaseFlockAgentBehaviour>>;

/// A group of agents, which are its children.
class CountMirelBaseFlockBehaviour : public Behaviour {
public:
    /// Collects the agents among its children.
    void Initialize();
    const AgentList& CountMirelBaseFlockAgentBehaviours() const { return _countMirelBaseFlockAgentBehaviours; }

protected:
    AgentList _countMirelBaseFlockAgentBehaviours;
};

struct CountMirelEnemyFlockValues {
    /// The player's crowd root.
    Ref<SceneObject> _targetFlock;
    /// Metres a second.
    float _chargeSpeed = 6;
    /// Metres from the crowd root at which the group turns and charges, and at which its agents rush.
    float _combatTriggerDistance = 16;
    float _spreadTriggerDistance = 8;
};

/// An enemy group: waits, charges the crowd when it comes near, and at close range lets its agents rush it.
class CountMirelEnemyFlockBehaviour : public CountMirelBaseFlockBehaviour, public Wired<CountMirelEnemyFlockValues> {
public:
    /// With the group itself.
    Event<SceneObject&> CombatStateTriggered;
    /// Its last agent is gone.
    Event<> CombatStateFinished;
    /// With the number of agents left.
    Event<int> EnemyAgentRemoved;

    /// Nothing happens for an agent that is not in the group.
    void RemoveAgent(Agents::CountMirelBaseFlockAgentBehaviour& agent);
    int AgentCount() const { return static_cast<int>(_countMirelBaseFlockAgentBehaviours.size()); }

private:
    void OnUpdate() override;
    void TriggerCombat();

    bool _isCombatStateTriggered = false;
    bool _isSpreadStateActivated = false;
};

} // namespace Game::Minigames::CountMirel::Scripts::Behaviours::AI::Flocks
