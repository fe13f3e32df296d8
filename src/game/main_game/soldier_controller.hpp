#pragma once

#include "engine/animation/animator.hpp"
#include "game/game.hpp"

namespace Game::Scripts::Controllers {

struct SoldierValues {
    /// What turns to aim.
    Ref<SceneObject> tmp;
};

class SoldierController : public Behaviour, public Wired<SoldierValues> {
public:
    /// Between shots he watches this point of the world.
    static inline const Vec3 WatchedPoint{120, 0, 0};

    void AttackAnimator(Vec3 cursor) {
        Object().GetInChildren<Animator>()->SetTrigger("Attack");
        Tween::LookAt(tmp, {cursor.x, tmp->Position().y, cursor.z}, 0.2f).OnComplete(this, [this] {
            tmp->LookAt(WatchedPoint);
        });
    }
};

} // namespace Game::Scripts::Controllers
