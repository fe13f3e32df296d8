#pragma once

#include "game/game.hpp"

struct FakeCursorValues {
    std::vector<Engine::Ref<Engine::SceneObject>> _cursors;
};

/// A drawn pointer that follows the mouse, for recording footage: K and L pick the picture, Space hides and shows it.
class FakeCursor : public Engine::Behaviour, public Engine::Wired<FakeCursorValues> {
public:
    int currentCursor = 0;

    bool IsShown() const { return _enabled; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void ShowOnly(int index);

    bool _enabled = false;
};
