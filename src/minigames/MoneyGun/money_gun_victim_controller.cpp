/*
 * Counts the notes that reach a victim and, when they add up to _richAmount, switches the victim
 * from poor to rich. OnStart finds the animator and sets the poor look; GetRich fills the bar and
 * hands over to TurnToRich, which raises _isRich, and from then on GetRich returns at once.
 */
#include "minigames/MoneyGun/money_gun_victim_controller.hpp"

#include "engine/physics/collider.hpp"

namespace Game::Minigames::MoneyGun::Scripts {

void MoneyGunVictimController::OnStart() {
    _animator = Object().GetInChildren<Animator>();
    SetStartState();
}

void MoneyGunVictimController::SetStartState() {
    _isRich = false;
    _currentMoneyAmount = 0;
    if (_bodyRenderer)
        _bodyRenderer->material = _victimMat;
    if (_tie)
        _tie->SetActive(false);
    if (_fillImage)
        _fillImage->SetFill(0);
}

void MoneyGunVictimController::GetRich(float amount) {
    if (_isRich)
        return;
    if (_animator)
        _animator->SetTrigger(_dance);
    _currentMoneyAmount += amount;
    // With _richAmount at 20, five notes fill the bar to 0.25; the clamp holds it at 1 when the
    // last notes overshoot.
    if (_fillImage)
        _fillImage->SetFill(std::clamp(_currentMoneyAmount / _richAmount, 0.0f, 1.0f));
    if (_currentMoneyAmount >= _richAmount)
        TurnToRich();
}

void MoneyGunVictimController::TurnToRich() {
    for (const Ref<Animator>& guard : _guardAnimators) {
        if (guard)
            guard->SetTrigger(_sad);
    }
    if (_exitPoint)
        Tween::LookAt(Object(), _exitPoint->Position(), TurnSeconds).RealTime();
    // Set before VictimLiberated is raised, so a listener that asks IsRich gets true.
    _isRich = true;
    if (_animator)
        _animator->SetTrigger(_walk);
    if (_poofParticle)
        _poofParticle->Play();
    if (const Ref<Collider> own = Object().Get<Collider>())
        own->SetEnabled(false);
    if (_bodyRenderer)
        _bodyRenderer->material = _richMat;
    if (_tie)
        _tie->SetActive(true);
    VictimLiberated.Raise(this);
    if (_canvas)
        _canvas->SetActive(false);
    // The routine dies with the component, so it never finds it gone.
    After(GameSeconds(RemoveAfterSeconds), [this] { Remove(); });
}

} // namespace Game::Minigames::MoneyGun::Scripts
