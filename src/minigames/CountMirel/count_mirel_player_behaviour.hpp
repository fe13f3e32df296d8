#pragma once

#include "engine/physics/collider.hpp"
#include "engine/scene/scene.hpp"
#include "game/game.hpp"

namespace Game::Minigames::CountMirel::Scripts::Controllers {
class CountMirelPoolingController;
}

namespace Game::Minigames::CountMirel::Scripts::Behaviours {

struct CountMirelPlayerValues {
    /// The splash left where a runner dies.
    Template _particle;
    /// The pool that owns the runner; the pool sets it on each runner that it lends out.
    Ref<Controllers::CountMirelPoolingController> _poolingController;
};

/// A runner of the crowd: what it does when it meets an enemy, the boss or the water.
///
/// A runner lives many lives, one for each time that it leaves the pool. Whatever takes it back later names the life
/// that it meant, so a runner that has meanwhile been lent out again is left alone.
class CountMirelPlayerBehaviour : public Behaviour, public Wired<CountMirelPlayerValues> {
public:
    static constexpr float EnemySplashSeconds = 2;
    static constexpr float BossSplashSeconds = 3;
    static constexpr float ShrinkSeconds = 0.25f;
    /// Real time.
    static constexpr float FallRecycleSeconds = 0.2f;
    /// Game time.
    static constexpr float FallKinematicSeconds = 1;

    void Initialize(Controllers::CountMirelPoolingController& poolingController);
    /// Back to the pool now, which also takes it out of the crowd.
    void Recycle();
    /// Back to the pool, unless it has been lent out again since `life` began.
    void RecycleLife(int life);
    void PlaySplashVFX();

    bool IsTriggered() const { return _isTriggered; }
    /// Counts the times that it has been lent out.
    int LifeNumber() const { return _lifeNumber; }

private:
    void OnTriggerEnter(Collider& other) override;
    void MeetEnemy(Collider& other);
    void MeetBoss(Collider& other);
    void Fall();
    void Splash(float seconds);
    SceneObject& EffectParent() const;

    bool _isTriggered = false;
    int _lifeNumber = 0;
};

} // namespace Game::Minigames::CountMirel::Scripts::Behaviours
