/*
 * Carries one note through its cycle: thrown out of the magazine, moved by tweens, then put back
 * and handed to the player controller for another throw. A hit and the end of the flight both lead
 * to ReturnThisCash, and _isFlying lets through whichever comes first. Until PutBack has run, the
 * note stays out of the gun's queue.
 */
#include "minigames/MoneyGun/money_gun_cash_behaviour.hpp"

#include "minigames/MoneyGun/money_gun_level_behaviour.hpp"
#include "minigames/MoneyGun/money_gun_player_controller.hpp"
#include "minigames/MoneyGun/money_gun_victim_controller.hpp"

namespace Game::Minigames::MoneyGun::Scripts {

void MoneyGunCashBehaviour::OnStart() {
    _returnParent = Object().Parent();
    if (const Ref<MoneyGunLevelBehaviour> level = Object().GetInParents<MoneyGunLevelBehaviour>())
        _flowParent = level->Object();
    _moneyGunPlayerController = Scene::Find<MoneyGunPlayerController>();
    _collider = Object().Get<Collider>();
}

void MoneyGunCashBehaviour::ThrowCash() {
    _isFlying = true;
    // The flight follows the magazine's right; the note's own right serves when it had no parent.
    const Vec3 along = _returnParent ? _returnParent->Right() : Object().Right();
    Object().SetParent(_flowParent, Keep::WorldPose);
    if (_collider)
        _collider->SetEnabled(true);
    const Vec3 strength = Object().Right() * ShakeDegrees;
    Tween::ShakeRotation(Object(), strength, ShakeSeconds, ShakeVibrato, ShakeRandomness).Loops(Tween::Forever);
    const Vec3 end = Object().Position() + along * FlightMetres + Random().OnUnitSphere() * ScatterMetres;
    Tween::Move(Object(), end, FlightSeconds)
        .Ease(Ease::Linear)
        .OnComplete(this, &MoneyGunCashBehaviour::ReturnThisCash);
}

void MoneyGunCashBehaviour::OnTriggerEnter(Collider& other) {
    // A note that has already hit, or whose flight has ended, is on its way back and pays no one else.
    if (!_isFlying || other.Object().Tag() != "Victim")
        return;
    const Ref<MoneyGunVictimController> victim = other.Object().Get<MoneyGunVictimController>();
    if (!victim)
        return;
    if (_moneyParticle)
        _moneyParticle->Play();
    ReturnThisCash();
    victim->GetRich(1);
}

void MoneyGunCashBehaviour::ReturnThisCash() {
    // Clearing the flag as it is read lets one caller per throw past, so the note is queued once.
    if (!std::exchange(_isFlying, false))
        return;
    if (_popParticle)
        _popParticle->Play();
    CoroutineController::DoAfterGivenTime(ReturnDelaySeconds, {this, &MoneyGunCashBehaviour::PutBack});
}

void MoneyGunCashBehaviour::PutBack() {
    // The shake loops forever and a hit leaves the move running; unless both end here, they would
    // go on turning and moving the idle note.
    Tween::Kill(Object());
    if (_collider)
        _collider->SetEnabled(false);
    // By its world pose, so that it comes back in the magazine's scale, however that is scaled.
    Object().SetParent(_returnParent, Keep::WorldPose);
    Object().SetLocalPosition({}).SetLocalRotation(Quat{1, 0, 0, 0});
    if (_moneyGunPlayerController)
        _moneyGunPlayerController->ReturnCash(this);
}

} // namespace Game::Minigames::MoneyGun::Scripts
