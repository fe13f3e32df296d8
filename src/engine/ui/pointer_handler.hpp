#pragma once

#include "engine/math/math.hpp"

namespace Engine {

/// In screen pixels.
struct PointerEvent {
    Vec2 position;
    Vec2 delta; ///< Since the press or the last drag callback.
    Vec2 pressPosition;
};

/// A second base for a component that answers the pointer.
///
/// A press stops at the topmost thing that takes presses, and goes to the running handlers of that object or else of
/// its nearest ancestor that has any. They get the whole gesture, in the order below. Up, end of drag and exit reach
/// them for as long as they live, even once they are switched off.
class PointerHandler {
public:
    /// How far the pointer must move from the press for a drag to begin.
    static constexpr float DragThresholdPixels = 10;

    /// Just before the press, and whenever the held pointer comes back over the object.
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// At most once a frame, and for the first time straight after the drag begins.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Released over the object. A release forced by a loss of focus counts as one away from it.
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    /// Whenever the held pointer leaves the object, and last of all after a release over it.
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

} // namespace Engine
