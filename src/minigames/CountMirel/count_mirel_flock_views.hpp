#pragma once

#include "engine/render/text_renderer.hpp"
#include "game/game.hpp"

namespace Game::Minigames::CountMirel::Scripts::Behaviours::AI::Flocks {
class CountMirelEnemyFlockBehaviour;
}

namespace Game::Minigames::CountMirel::Scripts::Views {

struct CountMirelEnemyFlockCountValues {
    Ref<Behaviours::AI::Flocks::CountMirelEnemyFlockBehaviour> _countMirelEnemyFlockBehaviour;
    Ref<TextRenderer> _countLabel;
};

/// The number of agents that a group has left; it goes when none is.
class CountMirelEnemyFlockCountView : public Behaviour, public Wired<CountMirelEnemyFlockCountValues> {
public:
    void Initialize();
    void RegisterEvents();
    void UnregisterEvents();
    void Dispose() { UnregisterEvents(); }
    void OnEnemyAgentRemoved(int agentsLeft);
};

} // namespace Game::Minigames::CountMirel::Scripts::Views

namespace Game::Minigames::CountMirel::Scripts::Behaviours {

struct CountMirelCircularIndicatorValues {
    /// Taken off the local scale with each agent lost.
    Vec3 _scaleAdjustmentRate;
};

/// The circle under a group, which shrinks as the group loses agents.
class CountMirelCircularIndicatorBehaviour : public Behaviour, public Wired<CountMirelCircularIndicatorValues> {
public:
    void Initialize();
    void RegisterEvents();
    void UnregisterEvents();
    void Dispose() { UnregisterEvents(); }
    void OnEnemyAgentRemoved(int agentsLeft);

private:
    void OnStart() override { FindFlock(); }
    void FindFlock();

    Ref<AI::Flocks::CountMirelEnemyFlockBehaviour> _countMirelEnemyFlockBehaviour;
};

} // namespace Game::Minigames::CountMirel::Scripts::Behaviours

namespace Game::Minigames::CountMirel::Scripts::Controllers {

struct CountMirelDeathEffectValues {
    /// A flat puddle of paint; its material fades.
    Ref<Renderer> _bloodPool;
};

/// Spreads a puddle of paint where an enemy fell, fades it out and goes.
class CountMirelDeathEffectController : public Behaviour, public Wired<CountMirelDeathEffectValues> {
public:
    static constexpr float SpreadSeconds = 0.5f;
    static constexpr float FadeSeconds = 10;

private:
    void OnStart() override;
    void OnDisable() override;
    void Fade();
};

} // namespace Game::Minigames::CountMirel::Scripts::Controllers
