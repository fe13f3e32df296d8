#pragma once

#include "engine/scene/behaviour.hpp"
#include "engine/scene/event.hpp"
#include "engine/ui/pointer_handler.hpp"

namespace Engine {

/// Takes the presses on its object's rectangle. While it is held, its tree is drawn smaller and darker; only the
/// picture changes, so this works during a pause and leaves the object's scale to others.
class Button : public Behaviour, public PointerHandler {
public:
    Event<> Clicked;

    /// One that is not is drawn dimmed; it still keeps presses from what lies behind it.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }
    /// Raises `Clicked`, if the button is running and interactable.
    void Click();
    /// Whether it is drawn as pressed. A subclass with a pressed look of its own returns false.
    virtual bool LooksPressed() const { return _isHeld && _isUnderPointer && _isInteractable; }

    void OnPointerEnter(const PointerEvent&) override { _isUnderPointer = true; }
    void OnPointerDown(const PointerEvent&) override { _isHeld = true; }
    void OnPointerUp(const PointerEvent&) override { _isHeld = false; }
    void OnPointerClick(const PointerEvent&) override { Click(); }
    void OnPointerExit(const PointerEvent&) override { _isUnderPointer = false; }

private:
    bool _isInteractable = true;
    bool _isHeld = false;
    bool _isUnderPointer = false;
};

} // namespace Engine
