/*
 * Charges up on red lights that pass without a shot at the player and turns a full charge into a
 * timed rage. Light changes feed OnLightChanged: red clears the shot flag, and the next change
 * reads it to gain or reset. A full charge, or the R key, calls StartEnrage, which switches the
 * rage on and schedules the switch back. While it lasts, OnTriggerEnter knocks down other living
 * runners.
 */
#include "game/main_game/enrage_controller.hpp"

#include "engine/platform/input.hpp"
#include "game/main_game/projectile_controller.hpp"
#include "game/main_game/watcher_controller.hpp"

namespace Game::Scripts::Controllers {

void EnrageController::OnEnable() {
    WatcherController::OnLightChanged.Add(this, &EnrageController::OnLightChanged);
}

void EnrageController::OnDisable() {
    WatcherController::OnLightChanged.Remove(this, &EnrageController::OnLightChanged);
}

void EnrageController::OnStart() {
    _particles->SetActive(false);
    _renderers = _charController->Object().GetAllInChildren<SkinnedRenderer>();
    // Needs at least one renderer, as at() throws on an empty list. This one colour is later given
    // back to them all.
    _defaultColor = _renderers.at(0)->Color();
    _startScale = _charController->Object().LocalScale();
}

void EnrageController::OnUpdate() {
    if (Input::WasPressed(Key::R))
        StartEnrage();
}

void EnrageController::OnLightChanged(LightType light, float /*duration*/) {
    constexpr float GainPerRed = 50;
    constexpr float Full = 100;
    if (std::exchange(_isFirst, false))
        return;
    bool& wasShotAt = ProjectileController::Instance->PlayerShot;
    if (light == LightType::Red) {
        wasShotAt = false;
        return;
    }
    // Two unshot reds take the charge from 0 to 50 to 100, which starts the rage; a shot during
    // either sets it back to 0.
    _currentEnrage = wasShotAt ? 0 : std::min(_currentEnrage + GainPerRed, _maxEnrage);
    if (_currentEnrage >= Full)
        StartEnrage();
}

void EnrageController::StartEnrage() {
    _currentEnrage = 0;
    SetEnraged(true);
    // Drops the timer of a rage still running, which would otherwise cut the new one short. It
    // must come before After, or it would drop the new timer too.
    StopRoutines();
    After(GameSeconds(_enrageDuration), [this] { SetEnraged(false); });
}

void EnrageController::SetEnraged(bool isEnraged) {
    _isEnraged = isEnraged;
    _particles->SetActive(isEnraged);
    for (const Ref<SkinnedRenderer>& renderer : _renderers)
        Tween::Color(renderer, isEnraged ? _enrageColor : _defaultColor, 0.2f);
    Tween::Scale(_charController->Object(), isEnraged ? _enrageScale : _startScale, 0.25f);
}

void EnrageController::OnTriggerEnter(Collider& other) {
    constexpr float Force = 5;
    const Ref<CharController> runner = other.Object().Get<CharController>();
    if (!_isEnraged || !runner || runner == _charController || runner->IsDead)
        return;
    runner->GetCharacterController()->SetEnabled(false);
    runner->IsDead = true;
    const bool isOwnerRight = _charController->Object().Position().x > runner->Object().Position().x;
    runner->RagdollActivate(isOwnerRight ? Axis::Right : -Axis::Right, Force);
    runner->GrayOutMaterial();
}

} // namespace Game::Scripts::Controllers
