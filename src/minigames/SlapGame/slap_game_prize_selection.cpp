/*
 * Offers two objects in the world and turns a tap on one of them into a PrizeSelected event.
 * ActivateSelection shows both and starts listening for taps; a tap casts a ray from the main
 * camera, and a hit on either object hides both, ends the listening and raises the event. A tap
 * that hits neither leaves the choice open.
 */
#include "minigames/SlapGame/slap_game_prize_selection.hpp"

#include "engine/physics/physics.hpp"
#include "engine/platform/input.hpp"
#include "game/input/input_controller.hpp"

namespace Game::Minigames::SlapMiniGame::Scripts {
namespace {

bool IsPartOf(const SceneObject& part, const SceneObject& whole) {
    return &part == &whole || part.IsUnder(whole);
}

} // namespace

void SlapGamePrizeSelection::OnCreate() {
    ShowPrizes(false);
    _mainCam = Camera::Main();
}

void SlapGamePrizeSelection::ShowPrizes(bool isShown) {
    _slapObj->SetActive(isShown);
    _moneyObj->SetActive(isShown);
}

void SlapGamePrizeSelection::ActivateSelection() {
    ShowPrizes(true);
    InputController::PointerDown.Add(this, &SlapGamePrizeSelection::OnPointerDown);
}

void SlapGamePrizeSelection::DeActivateSelection() {
    InputController::PointerDown.Remove(this, &SlapGamePrizeSelection::OnPointerDown);
}

void SlapGamePrizeSelection::OnPointerDown(Vec2 /*position*/) {
    if (!_mainCam)
        _mainCam = Camera::Main();
    const RayHit hit =
        Physics::Raycast(_mainCam->RayThrough(Input::PointerPosition()), Physics::Unlimited, _selectionLayer);
    if (!hit)
        return;
    if (IsPartOf(hit.collider->Object(), *_moneyObj))
        SelectPrize(PrizeType::Cash);
    else if (IsPartOf(hit.collider->Object(), *_slapObj))
        SelectPrize(PrizeType::Slap);
}

void SlapGamePrizeSelection::SelectPrize(PrizeType prize) {
    ShowPrizes(false);
    // Unsubscribes before the event goes out, so a handler that calls ActivateSelection at once
    // keeps its new subscription.
    DeActivateSelection();
    PrizeSelected.Raise(prize);
}

} // namespace Game::Minigames::SlapMiniGame::Scripts
