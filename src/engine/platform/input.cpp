#include "engine/platform/input.hpp"

#include <deque>
#include <vector>

namespace Engine::Input {
namespace {

using Kind = PointerChange::Kind;

std::deque<PointerChange> postedChanges;
std::vector<Key> postedKeys;
std::vector<Key> pressedKeys;
Vec2 position;
bool isDown = false;

/// Returns whether it ended a press.
bool Apply(PointerChange change) {
    const bool hasMoved = change.position != position;
    const bool wasDown = isDown;
    position = change.position;
    isDown = change.kind == Kind::Move ? wasDown : change.kind == Kind::Down;
    if (change.kind == Kind::Move ? isDown && hasMoved : isDown != wasDown)
        PointerChanged.Raise(change);
    return wasDown && !isDown;
}

} // namespace

Vec2 PointerPosition() {
    return position;
}

bool IsPointerDown() {
    return isDown;
}

bool WasPressed(Key key) {
    return std::ranges::find(pressedKeys, key) != pressedKeys.end();
}

void Post(PointerChange change) {
    if (change.kind == Kind::Move && !postedChanges.empty() && postedChanges.back().kind == Kind::Move)
        postedChanges.pop_back();
    postedChanges.push_back(change);
}

void Post(Key key) {
    postedKeys.push_back(key);
}

void PostRelease() {
    Post({Kind::Up, postedChanges.empty() ? position : postedChanges.back().position});
}

void BeginFrame() {
    pressedKeys = std::exchange(postedKeys, {});
    // A second press waits for the next frame.
    for (bool wasReleased = false; !wasReleased && !postedChanges.empty();) {
        const PointerChange change = postedChanges.front();
        postedChanges.pop_front();
        wasReleased = Apply(change);
    }
}

} // namespace Engine::Input
