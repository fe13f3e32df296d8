#pragma once

#include "engine/render/text_renderer.hpp"
#include "game/game.hpp"

namespace Game::Minigames::CountMirel::Scripts::Behaviours {

struct CountMirelBossValues {
    /// Runners that it takes to beat the boss.
    int _health = 100;
    Ref<TextRenderer> _healthText;
    /// Behind the label.
    Ref<SceneObject> _healthBubble;
};

/// The boss's health, on a capsule collider tagged "Boss". At zero the level is won.
class CountMirelBossBehaviour : public Behaviour, public Wired<CountMirelBossValues> {
public:
    static inline Event<> BossDead;
    static constexpr float WinDelaySeconds = 3;

    void DecreaseHealth();
    void Death();
    int Health() const { return _health; }

private:
    void OnEnable() override;

    bool _isDead = false;
};

} // namespace Game::Minigames::CountMirel::Scripts::Behaviours
