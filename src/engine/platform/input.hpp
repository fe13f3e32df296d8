#pragma once

#include "engine/math/math.hpp"
#include "engine/scene/event.hpp"

namespace Engine {

/// The keys that the game reads.
enum class Key { A, C, K, L, N, R, S, Space, Escape, F1, F12 };

struct PointerChange {
    enum class Kind { Down, Move, Up };

    Kind kind;
    Vec2 position; ///< Screen pixels.
};

/// The one pointer, driven by mouse or touch, and the keyboard.
namespace Input {

Vec2 PointerPosition();
bool IsPointerDown();
/// Whether the key went down in this frame.
bool WasPressed(Key key);

/// Raised at the start of a frame: at most one press, one move of the pressed pointer and one release, in that order.
inline Event<PointerChange> PointerChanged;

// For the host and `Application`.

/// Starts a run with nothing posted, no key pressed and the pointer up, without raising anything.
void Start();

void Post(PointerChange change);
void Post(Key key);
/// Lets go of the pointer where it last was.
void PostRelease();
void BeginFrame();

} // namespace Input
} // namespace Engine
