#pragma once

#include "game/main_game/char_controller.hpp"

namespace Game::Scripts::Controllers {

struct PlayerValues {
    /// Its mesh renderer shows while the player has a shield.
    Ref<SceneObject> _playerHat;
    float _hatBoostSeconds = 0;
};

/// Runs while the screen is held, and steers by how far the finger is to the side of where it went down.
class PlayerController : public CharController, public Wired<PlayerValues> {
public:
    bool OnSecondChanceScreen = false;

    bool isPlayer() const override { return true; }
    Ref<SceneObject> PlayerHat() const { return _playerHat; }
    void PlayerHatBoost(bool isActive) { Run(HatEnableDisable(isActive)); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void OnPointerDown(Vec2 position);
    void OnDragging(Vec2 position, Vec2 delta);
    void OnDragEnd() { _direction = 0; }
    void OnPointerUp();
    void StartMoving();
    void FaceForward();
    Routine HatEnableDisable(bool isActive);

    double _lastDraggingTime = 0;
    Vec2 _initialPressPos;
};

} // namespace Game::Scripts::Controllers
