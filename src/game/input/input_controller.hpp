#pragma once

#include "engine/camera/camera.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/pointer_handler.hpp"
#include "game/game.hpp"

namespace Game::Scripts::Controllers {

/// What the direction of a drag is measured from: the press, the middle of the screen, or its corner in screen shares.
enum class InputType { LocalJoystick, ScreenSpace, ScaledScreenSpace };

struct InputValues {
    Controllers::InputType InputType = InputType::LocalJoystick;
    Ref<Image> _raycastCatcher;
};

/// The touch input of the levels: every press that no screen takes. Positions are screen pixels.
class InputController : public SingletonBehaviour<InputController>, public PointerHandler, public Wired<InputValues> {
public:
    static constexpr float InitialInputTreshold = 0.005f;
    /// Seconds that a drag's pixels are scaled by where a level steers by "pixels x speed x frame time". The pixels
    /// already measure how far the finger went, so the frame's own time would steer twice as far at 30 frames a second
    /// as at 60 and six times as far after a hitch; a fixed 60th of a second keeps every speed as tuned at 60 and makes
    /// the same finger give the same game at every frame rate.
    static constexpr float DragSeconds = 1.0f / 60;

    static inline PerRun<bool> IsPressed;
    static inline Event<bool> Pressed;
    /// With the press position, a frame after the drag has begun.
    static inline Event<Vec3> DragBegin;
    static inline Event<Vec2> PointerDown;
    /// With the position, and the movement since the last one.
    static inline Event<Vec2, Vec2> Dragging;
    static inline Event<Vec3> ScaledDragging;
    /// With the direction laid on the ground as the camera sees it, and the direction on the screen.
    static inline Event<Vec3, Vec3> DragInProgress;
    static inline Event<const PointerEvent&> DragEnd;
    static inline Event<> PointerUp;

    Ref<Camera> MainCamera() const { return Camera::Main(); }
    bool Idle() const { return _idle; }
    void Toggle(bool on);
    void Reset();

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    static constexpr const char* WaitJoystickCoroutineKey = "WaitForJoystick";

    void OnAwake() override {}
    Routine WaitForJoystick(PointerEvent event);
    static void StopWaitingForJoystick();
    static void SetPressed(bool isPressed);

    bool _active = true;
    bool _joystickEnabled = false;
    bool _idle = false;
    /// The next drag update announces a drag that began while the input was off.
    bool _isDragBeginPending = false;
    std::optional<PointerEvent> _lastBeginEvent;
};

} // namespace Game::Scripts::Controllers
