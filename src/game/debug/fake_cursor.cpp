/*
 * Puts a drawn picture in place of the system pointer and moves it along on each update. Enabling
 * hides the system pointer and disabling brings it back.
 */
#include "game/debug/fake_cursor.hpp"

#include "engine/platform/device.hpp"
#include "engine/platform/input.hpp"

using namespace Engine;

void FakeCursor::OnEnable() {
    Device::SetCursorVisible(false);
    ShowOnly(currentCursor);
    _enabled = true;
}

void FakeCursor::OnDisable() {
    Device::SetCursorVisible(true);
}

void FakeCursor::OnUpdate() {
    const Vec2 pointer = Input::PointerPosition();
    Object().SetPosition({pointer.x, pointer.y, 0});
    const int count = static_cast<int>(_cursors.size());
    // With no pictures, stepping back would give index -1 and the toggle would index an empty
    // list.
    if (count == 0)
        return;
    const bool isPrevious = Input::WasPressed(Key::K);
    const bool isNext = Input::WasPressed(Key::L);
    if (isPrevious) {
        // With three pictures, back from 0 gives 2, and forward from 2 gives 0.
        currentCursor = currentCursor - 1 < 0 ? count - 1 : currentCursor - 1;
        ShowOnly(currentCursor);
    }
    if (isNext) {
        currentCursor = currentCursor + 1 >= count ? 0 : currentCursor + 1;
        ShowOnly(currentCursor);
    }
    if (!isPrevious && !isNext && Input::WasPressed(Key::Space)) {
        // `_enabled` still holds the old state in both calls, so it must be flipped last.
        Device::SetCursorVisible(_enabled);
        _cursors[currentCursor]->SetActive(!_enabled);
        _enabled = !_enabled;
    }
}

void FakeCursor::ShowOnly(int index) {
    for (const Ref<SceneObject>& cursor : _cursors)
        cursor->SetActive(false);
    if (index >= 0 && index < static_cast<int>(_cursors.size()))
        _cursors[index]->SetActive(true);
}
