#pragma once

#include "game/game.hpp"

namespace Game::Minigames::CountMirel::Scripts::Behaviours {
class CountMirelPlayerBehaviour;
}

namespace Game::Minigames::CountMirel::Scripts::Controllers {

struct CountMirelPlayerBossAttackValues {
    /// The objects that hold the running view and the boss view.
    Ref<SceneObject> _defaultCamera;
    Ref<SceneObject> _bossCamera;
    Ref<SceneObject> _bossPosition;
};

/// On the crowd root: past the finish it marches the crowd onto the boss, and lets it cheer when the boss falls.
class CountMirelPlayerBossAttackController : public Behaviour, public Wired<CountMirelPlayerBossAttackValues> {
public:
    /// Metres a second.
    static constexpr float ApproachSpeed = 10;
    static constexpr float RunnerSpeed = 5;
    /// Metres between the crowd root and the boss at which each runner goes for the boss.
    static constexpr float AttackDistance = 2;
    static constexpr float StagedAttackInterval = 0.35f;
    static constexpr float StagedAttackSeconds = 4;

    void OnFinished();
    void OnBossDead();
    /// Sends the runners at the boss one by one.
    Routine AttackRoutine();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    std::vector<Ref<Behaviours::CountMirelPlayerBehaviour>> _countMirelPlayerBehaviours;
    bool _isMoveFinished = false;
    bool _isBossDead = false;
    bool _isAttackStarted = false;
};

} // namespace Game::Minigames::CountMirel::Scripts::Controllers
