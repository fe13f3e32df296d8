/*
 * Collects pointer changes and keys as they are posted, and applies them in `BeginFrame`, so that
 * what the game reads holds still during a frame. `Apply` updates the pointer and raises
 * `PointerChanged` only for a real change. Changes left over after a release stay queued for later
 * frames.
 */
#include "engine/platform/input.hpp"

#include <deque>
#include <vector>

namespace Engine::Input {
namespace {

using Kind = PointerChange::Kind;

struct State {
    std::deque<PointerChange> postedChanges;
    std::vector<Key> postedKeys;
    std::vector<Key> pressedKeys;
    Vec2 position;
    bool isDown = false;
} state;

/// Returns whether it ended a press.
bool Apply(PointerChange change) {
    const bool hasMoved = change.position != state.position;
    const bool wasDown = state.isDown;
    state.position = change.position;
    state.isDown = change.kind == Kind::Move ? wasDown : change.kind == Kind::Down;
    // A move is raised only while pressed and only to a new place; a second `Down` in a row
    // updates the position silently.
    if (change.kind == Kind::Move ? state.isDown && hasMoved : state.isDown != wasDown)
        PointerChanged.Raise(change);
    return wasDown && !state.isDown;
}

} // namespace

Vec2 PointerPosition() {
    return state.position;
}

bool IsPointerDown() {
    return state.isDown;
}

bool WasPressed(Key key) {
    return std::ranges::find(state.pressedKeys, key) != state.pressedKeys.end();
}

void Start() {
    state = {};
}

void Post(PointerChange change) {
    // Of several moves in a row only the last is kept: Down, Move, Move, Up becomes Down, Move,
    // Up.
    if (change.kind == Kind::Move && !state.postedChanges.empty() && state.postedChanges.back().kind == Kind::Move)
        state.postedChanges.pop_back();
    state.postedChanges.push_back(change);
}

void Post(Key key) {
    state.postedKeys.push_back(key);
}

void PostRelease() {
    // Takes the newest posted position, because a press posted in the same frame has not reached
    // `state.position` yet.
    Post({Kind::Up, state.postedChanges.empty() ? state.position : state.postedChanges.back().position});
}

void BeginFrame() {
    state.pressedKeys = std::exchange(state.postedKeys, {});
    // A second press waits for the next frame.
    for (bool wasReleased = false; !wasReleased && !state.postedChanges.empty();) {
        const PointerChange change = state.postedChanges.front();
        // Removed before `Apply` raises the event, as a handler may post to this same queue.
        state.postedChanges.pop_front();
        wasReleased = Apply(change);
    }
}

} // namespace Engine::Input
