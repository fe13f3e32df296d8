/*
 * Runs the licking stage, from the cookie's Ready event until the needle takes over. While the
 * pointer is down, OnUpdate casts a ray to place the tongue and records whether it hit; a drag
 * event then adds progress only if the last ray did. Full progress ends the stage once, since
 * disabling this behaviour drops its input handlers.
 */
#include "minigames/CookieGame/tongue_behaviour.hpp"

#include "engine/physics/physics.hpp"
#include "engine/platform/input.hpp"
#include "game/input/haptic_controller.hpp"
#include "game/input/input_controller.hpp"
#include "game/ui/in_game_panel.hpp"

namespace Game::Minigames::CookieGame::Scripts {

void TongueBehaviour::OnStart() {
    _renderer->SetEnabled(false);
    _cam = Camera::Main();
    _cookie->Ready.Add(this, &TongueBehaviour::Initialize);
}

void TongueBehaviour::OnEnable() {
    InputController::PointerDown.Add(this, &TongueBehaviour::OnPointerDown);
}

void TongueBehaviour::OnDisable() {
    InputController::Dragging.Remove(this, &TongueBehaviour::OnDragging);
    InputController::PointerDown.Remove(this, &TongueBehaviour::OnPointerDown);
}

void TongueBehaviour::Initialize() {
    _cookie->Ready.Remove(this, &TongueBehaviour::Initialize);
    _renderer->SetEnabled(true);
    InputController::Dragging.Add(this, &TongueBehaviour::OnDragging);
    _lickProgress = 0;
    _enabled = true;
}

void TongueBehaviour::OnPointerDown() {
    // A press made before the cookie is ready does not count; the finger has to go down again.
    if (_enabled)
        _canLick = true;
}

void TongueBehaviour::OnUpdate() {
    if (!_enabled)
        return;
    if (*InputController::IsPressed && _canLick) {
        const RayHit hit =
            Physics::Raycast(_cam->RayThrough(Input::PointerPosition()), Physics::Unlimited, _cookieLayer);
        if (hit)
            Object().SetPosition(hit.point + _offset);
        _licking = static_cast<bool>(hit);
    }
    if (!_cookieUi) {
        if (const Ref<InGamePanel> panel = InGamePanel::Active()) {
            _cookieUi = panel->Slots().CookieUI.As<UICookieGame>();
            if (_cookieUi)
                _cookieUi->ShowProgress();
        }
    }
}

void TongueBehaviour::OnDragging() {
    if (!_canLick || !_licking)
        return;
    HapticController::Instance()->StartMediumHaptic();
    Lick();
}

void TongueBehaviour::Lick() {
    if (!_cookieUi)
        return;
    // At a multiplier of 40, 2.5 s of dragging fills the meter. Halfway, at 50, the fill is 0.5
    // and the cookie is given 205; at the end it is given 155, not 0.
    _lickProgress += _lickMultiplier * Time::Delta();
    _cookieUi->UpdateLickFill(_lickProgress / LickedProgress);
    _cookie->UpdateCookieTransparency(255 - _lickProgress);
    if (_lickProgress >= LickedProgress)
        EndLicking();
}

void TongueBehaviour::EndLicking() {
    _cookieUi->HideProgress();
    for (const Ref<SceneObject>& hand : _hands)
        hand->SetActive(false);
    _renderer->SetEnabled(false);
    SetEnabled(false);
    // Must come before HandOver, since the needle reads its waypoint once it is enabled and the
    // cookie is in place.
    _needle->SetWaypoint(_cookie->GetNeedleWaypoint());
    _cookie->EndLickPhase();
    CoroutineController::DoAfterGivenTime(HandOverSeconds, {this, &TongueBehaviour::HandOver});
}

void TongueBehaviour::HandOver() {
    _tongueCam->SetEnabled(false);
    _needle->SetEnabled(true);
}

} // namespace Game::Minigames::CookieGame::Scripts
