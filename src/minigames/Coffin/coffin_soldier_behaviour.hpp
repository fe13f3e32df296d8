#pragma once

#include "engine/animation/animator.hpp"
#include "game/game.hpp"

namespace Game::Minigames::Coffin::Scripts {

struct CoffinSoldierValues {
    Ref<Animator> _animator;
    /// Where it stops beside the chest.
    Ref<SceneObject> _walkPoint;
    /// This one turns to its rest rotation after the lift and ends the level; the others face the chest and take it.
    bool _isRotate = false;
    Ref<SceneObject> _outPoint;
    /// Seconds of the lift, the turn and the look.
    float _carryDelay = 1;
};

/// A tin soldier who carries the closed chest away.
class CoffinSoldierBehaviour : public Behaviour, public Wired<CoffinSoldierValues> {
public:
    static constexpr float WalkSeconds = 1;
    static constexpr float OutSeconds = 2;
    static constexpr float LiftMetres = 1;
    static inline const ParameterId _isWalking{"IsWalking"};

    bool IsRotate() const { return _isRotate; }

    void WalkToCoffin(Ref<SceneObject> coffin);
    /// The same as `WalkToCoffin`.
    void Action(Ref<SceneObject> coffin) { WalkToCoffin(coffin); }
    /// Walks to the way out, with the chest if it holds it.
    void GetOut();

private:
    Routine Carry(Ref<SceneObject> coffin);
    void Walk(bool isWalking);
};

} // namespace Game::Minigames::Coffin::Scripts
