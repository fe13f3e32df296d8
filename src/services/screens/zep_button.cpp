/*
 * Turns pointer events into clicks and a scale tween; a release counts if the press began here and
 * the pointer has not left since.
 */
#include "services/screens/zep_button.hpp"

#include "engine/tween/tween.hpp"

using namespace Engine;

namespace Game::ZephyrTemplates::UI {
namespace {

constexpr float PressedScale = 0.9f;
constexpr float ScaleSeconds = 0.2f;

} // namespace

void ZepButton::OnPointerDown(const PointerEvent&) {
    if (IsInteractable())
        SetPressed(true);
}

void ZepButton::OnPointerUp(const PointerEvent&) {
    if (!_isPressed || !_isTargeted)
        return;
    Click();
    SetPressed(false);
}

void ZepButton::OnPointerExit(const PointerEvent&) {
    _isTargeted = false;
    SetPressed(false);
}

void ZepButton::SetPressed(bool isPressed) {
    _isPressed = isPressed;
    // Without this, a quick release would leave two tweens scaling the same object.
    _scaling.Kill();
    _scaling = Tween::Scale(Object(), isPressed ? PressedScale : 1, ScaleSeconds);
}

} // namespace Game::ZephyrTemplates::UI
