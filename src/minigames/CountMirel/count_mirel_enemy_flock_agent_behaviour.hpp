#pragma once

#include "engine/scene/scene.hpp"
#include "game/game.hpp"

namespace Game::Minigames::CountMirel::Scripts::Behaviours::AI::Flocks {
class CountMirelEnemyFlockBehaviour;
}

namespace Game::Minigames::CountMirel::Scripts::Behaviours::AI::Flocks::Agents {

/// A member of a group.
class CountMirelBaseFlockAgentBehaviour : public Behaviour {};

struct CountMirelEnemyFlockAgentValues {
    /// Metres a second.
    float _rushSpeed = 7;
    /// What is left where the agent dies.
    Template _deathParticle;
};

/// An enemy runner, on a trigger tagged "CountMirel_Enemy": once its group lets it go, it rushes the crowd, and the
/// first runner that it meets takes it out.
class CountMirelEnemyFlockAgentBehaviour : public CountMirelBaseFlockAgentBehaviour,
                                           public Wired<CountMirelEnemyFlockAgentValues> {
public:
    /// The agents aim this far behind the crowd root, where the template puts the middle of the crowd.
    static constexpr float RushAimBehind = 5;
    static constexpr float DeathEffectSeconds = 3;

    void SetOwnerFlock(CountMirelEnemyFlockBehaviour& owner);
    void UpdateAnimationState();
    void EnableRushState(Ref<SceneObject> target);
    void OnLevelFailed();
    void RemoveEnemyAgent();

    bool IsRushing() const { return _isRushStateEnabled; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    Ref<CountMirelEnemyFlockBehaviour> _countMirelEnemyFlockBehaviour;
    bool _isRushStateEnabled = false;
    Ref<SceneObject> _target;
};

} // namespace Game::Minigames::CountMirel::Scripts::Behaviours::AI::Flocks::Agents
