/*
 * Keeps the guard's gun hand and head turned to one of the two duellists, and plays out the
 * shooting as a chain of timed calls. AttackAnimator turns him on the loser, and Fire shows the
 * flash and completes the level if the opponent lost. If the player lost, ShootPlayer follows to
 * switch to the death view and complete the level as lost.
 */
#include "minigames/Marble/soldier_controller.hpp"

#include "art/skeleton.hpp"
#include "engine/animation/ik.hpp"
#include "game/input/haptic_controller.hpp"
#include "minigames/Marble/camera_controller.hpp"
#include "minigames/Marble/marble_game_level_behaviour.hpp"

namespace MarbleGame::Scripts::Controllers {

using Game::Minigames::MarbleGame::Scripts::Behaviours::MarbleGameLevelBehaviour;
using MarbleCameras = Game::Minigames::MarbleGame::Scripts::Controllers::CameraController;

void SoldierController::OnStart() {
    _animator = Object().GetInChildren<Animator>();
    // Until a loser is named, the gun stays on the player.
    _target = _player;
    if (_animator)
        _animator->Posed.Add(this, &SoldierController::OnIk);
}

void SoldierController::OnIk() {
    if (!_setRotation || !_target)
        return;
    const Vec3 aim = _target->Position();
    if (_ikEnd)
        Ik::Reach(*_ikEnd, aim, _ikBend, _ikWeight);
    if (SoldierHead)
        Ik::Look(*SoldierHead, aim, _ikWeight);
}

void SoldierController::AttackAnimator(MarbleOwner loser) {
    _loser = loser;
    // OnIk reads this at every pose, so the gun swings to the loser well before the shot.
    _target = loser == MarbleOwner::Player ? _player : _otherGuy;
    _animator->SetTrigger("Attack2");
    CoroutineController::DoAfterGivenTime(ShotSeconds, {this, &SoldierController::Fire});
}

void SoldierController::Fire() {
    _muzzle->SetActive(true);
    if (_loser == MarbleOwner::Player) {
        // The fall comes 0.1 s after the flash, 2.9 s after the attack was triggered.
        CoroutineController::DoAfterGivenTime(FallSeconds, {this, &SoldierController::ShootPlayer});
    } else if (const Ref<MarbleGameLevelBehaviour> level = Scene::Find<MarbleGameLevelBehaviour>()) {
        level->Complete(true, CompleteDelaySeconds);
    }
    HapticController::Instance()->StartHardHaptic();
}

void SoldierController::ShootPlayer() {
    MarbleCameras::Instance()->PlayerDead();
    if (const Ref<MarbleGameLevelBehaviour> level = Scene::Find<MarbleGameLevelBehaviour>())
        level->Complete(false, CompleteDelaySeconds);
    if (const Ref<Animator> opponent = _otherGuy ? _otherGuy->GetInChildren<Animator>() : nullptr)
        opponent->SetTrigger("Death");
}

} // namespace MarbleGame::Scripts::Controllers
