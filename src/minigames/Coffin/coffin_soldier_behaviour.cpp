/*
 * Runs one soldier's part in carrying the chest as a coroutine: walk up, lift and turn together,
 * then either end the level or take the chest as a child. `GetOut` moves just the soldier, so the
 * chest follows once `Carry` has parented it.
 */
#include "minigames/Coffin/coffin_soldier_behaviour.hpp"

#include "minigames/Coffin/coffin_level_behaviour.hpp"

namespace Game::Minigames::Coffin::Scripts {

void CoffinSoldierBehaviour::WalkToCoffin(Ref<SceneObject> coffin) {
    Run(Carry(coffin));
}

Routine CoffinSoldierBehaviour::Carry(Ref<SceneObject> coffin) {
    Walk(true);
    co_await Tween::Move(Object(), _walkPoint->Position(), WalkSeconds);
    Walk(false);
    if (!coffin)
        co_return;
    // Not awaited, so the lift runs alongside the turn below, and walking resumes as both finish.
    Tween::MoveY(coffin, coffin->Position().y + LiftMetres, _carryDelay);
    CoroutineController::DoAfterGivenTime(_carryDelay, {this, [this] { Walk(true); }});
    if (_isRotate) {
        co_await Tween::LocalRotation(Object(), Quat{}, _carryDelay);
        if (const Ref<Game::Scripts::Behaviours::CoffinLevelBehaviour> level =
                Game::Scripts::Behaviours::CoffinLevelBehaviour::Instance)
            level->End();
    } else {
        co_await Tween::LookAt(Object(), coffin->Position(), _carryDelay);
        // Checked again, since the chest may have gone during the turn.
        if (coffin)
            coffin->SetParent(Object());
    }
}

void CoffinSoldierBehaviour::GetOut() {
    Tween::Move(Object(), _outPoint->Position(), OutSeconds);
}

void CoffinSoldierBehaviour::Walk(bool isWalking) {
    if (_animator)
        _animator->SetBool(_isWalking, isWalking);
}

} // namespace Game::Minigames::Coffin::Scripts
