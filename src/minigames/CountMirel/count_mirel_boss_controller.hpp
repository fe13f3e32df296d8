/*
 * Declares how the boss moves through the fight, which rests on two flags: `ActivateBoss` arms it,
 * the next update that finds a crowd starts the walk and disarms it, and `DeathBoss` ends it for
 * good. A failed level leads to `BossVictory` instead. The walk's target, the animator and the
 * kick's layers are wired in, while the health and the crowd are looked up at start.
 */
#pragma once

#include "engine/animation/animator.hpp"
#include "game/game.hpp"

namespace Game::Minigames::CountMirel::Scripts::Behaviours {
class CountMirelBossBehaviour;
}

namespace Game::Minigames::CountMirel::Scripts::Controllers {

class CountMirelFlockController;

struct CountMirelBossControllerValues {
    /// Where the boss walks to kick.
    Ref<SceneObject> _bossAttackPosition;
    Ref<Animator> _bossAnimator;
    /// The runners' layers.
    LayerMask _kickTargetLayer = 0;
};

/// The boss's moves: one walk up and a kick, whose clip calls `OnKick` through its event "OnKick" each time.
class CountMirelBossController : public Behaviour, public Wired<CountMirelBossControllerValues> {
public:
    // The boss's animator graph builds its death, walk, kick and victory transitions from these
    // same ids, so changing a string here keeps both sides matched.
    static inline const ParameterId Death{"death"};
    static inline const ParameterId Walking{"walking"};
    static inline const ParameterId Kick{"kick"};
    static inline const ParameterId Victory{"victory"};
    static inline const ParameterId Idle{"idle"};
    // Put into the kick clip when it is built and compared by name in `OnClipEvent`; a clip
    // without it would play but hit nobody.
    static constexpr const char* KickEvent = "OnKick";
    static constexpr float WalkSeconds = 1;
    // Radius of the sphere searched around the boss's own position at the blow.
    static constexpr float KickReach = 5;
    static constexpr float FlightSeconds = 1.5f;

    void ActivateBoss() { _isActive = true; }
    void Attack(SceneObject& target);
    void OnKick();
    void DeathBoss();
    void BossVictory();

    bool IsActive() const { return _isActive; }
    bool IsDead() const { return _isDead; }

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnClipEvent(std::string_view name);
    void Hurl(SceneObject& runner);

    Ref<Behaviours::CountMirelBossBehaviour> _countMirelBossBehaviour;
    Ref<CountMirelFlockController> _countMirelFlockController;
    bool _isActive = false;
    bool _isDead = false;
};

} // namespace Game::Minigames::CountMirel::Scripts::Controllers
