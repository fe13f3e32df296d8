#pragma once

#include "engine/tween/tween_handle.hpp"
#include "engine/ui/button.hpp"

namespace Game::ZephyrTemplates::UI {

/// Shrinks while it is pressed. Sliding off it gives the press up, even if the pointer comes back.
class ZepButton : public Engine::Button {
public:
    bool LooksPressed() const override { return false; }

    void OnPointerEnter(const Engine::PointerEvent&) override { _isTargeted = true; }
    void OnPointerDown(const Engine::PointerEvent&) override;
    void OnPointerUp(const Engine::PointerEvent&) override;
    void OnPointerClick(const Engine::PointerEvent&) override {}
    void OnPointerExit(const Engine::PointerEvent&) override;

private:
    void SetPressed(bool isPressed);

    bool _isTargeted = false;
    bool _isPressed = false;
    Engine::TweenHandle _scaling;
};

} // namespace Game::ZephyrTemplates::UI
