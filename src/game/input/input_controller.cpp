/*
 * Turns pointer callbacks into static events that levels subscribe to. A drag first waits in a
 * coroutine until OnDrag has seen the finger travel past a small threshold, and only then is its
 * beginning announced. Toggle gates most events through the active flag, while the pressed state
 * is kept up to date even when the input is off, so that switching it on mid-press can pick the
 * drag up.
 */
#include "game/input/input_controller.hpp"

#include "engine/platform/screen.hpp"

namespace Game::Scripts::Controllers {

void InputController::OnPointerDown(const PointerEvent& event) {
    if (_active)
        PointerDown.Raise(event.pressPosition);
    SetPressed(true);
}

void InputController::OnPointerUp(const PointerEvent&) {
    if (_active)
        PointerUp.Raise();
    // A press released before the threshold must end the wait, or the coroutine would announce
    // this old drag once a later one enables the joystick.
    StopWaitingForJoystick();
    SetPressed(false);
    _isDragBeginPending = false;
}

void InputController::OnBeginDrag(const PointerEvent& event) {
    CoroutineController::StartCoroutine(this, WaitForJoystick(event),
                                        {.key = WaitJoystickCoroutineKey, .overrideIfExists = true});
}

// Takes the event by value because the routine resumes in later frames, when the caller's
// reference may no longer be valid.
Routine InputController::WaitForJoystick(PointerEvent event) {
    while (!_joystickEnabled)
        co_await NextFrame();
    _idle = false;
    _isDragBeginPending = !_active;
    if (_active) {
        DragBegin.Raise({event.pressPosition, 0});
        _lastBeginEvent = event;
    }
}

void InputController::OnDrag(const PointerEvent& event) {
    // The threshold scales with pixel density: at 400 dpi it is 400 x 0.005 = 2 pixels.
    if (glm::distance(event.position, event.pressPosition) > Screen::Dpi * InitialInputTreshold)
        _joystickEnabled = true;
    if (InputType == InputType::ScaledScreenSpace)
        return ScaledDragging.Raise({event.position / Screen::Size, 0});
    if (!_active || (InputType == InputType::LocalJoystick && !_joystickEnabled))
        return;

    const Vec2 direction =
        event.position - (InputType == InputType::LocalJoystick ? event.pressPosition : Screen::Center);
    const Quat cameraYaw = AngleAxis(MainCamera()->Object().Euler().y, Axis::Up);
    // The exchange clears the flag as it reads it, so a withheld beginning is raised once and
    // ahead of its first movement.
    if (std::exchange(_isDragBeginPending, false))
        DragBegin.Raise({event.pressPosition, 0});
    Dragging.Raise(event.position, event.delta);
    DragInProgress.Raise(cameraYaw * Vec3{direction.x, 0, direction.y}, {direction, 0});
}

void InputController::OnEndDrag(const PointerEvent& event) {
    _joystickEnabled = false;
    _idle = true;
    if (_active)
        DragEnd.Raise(event);
    else
        _isDragBeginPending = false;
}

void InputController::Toggle(bool on) {
    _active = on;
    _joystickEnabled = false;
    _raycastCatcher->Object().SetActive(on);
    if (on && *IsPressed) {
        if (_lastBeginEvent)
            OnDrag(*_lastBeginEvent);
        // Set after the replay, since OnDrag would otherwise use the flag up before the next real
        // update.
        _isDragBeginPending = true;
    }
    StopWaitingForJoystick();
}

void InputController::Reset() {
    SetPressed(false);
    Toggle(false);
}

void InputController::StopWaitingForJoystick() {
    if (CoroutineController::IsCoroutineRunning(WaitJoystickCoroutineKey))
        CoroutineController::StopCoroutine(WaitJoystickCoroutineKey);
}

void InputController::SetPressed(bool isPressed) {
    *IsPressed = isPressed;
    Pressed.Raise(isPressed);
}

} // namespace Game::Scripts::Controllers
