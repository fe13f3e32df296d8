#pragma once

#include "game/game.hpp"

namespace Game::Minigames::ShootVictims::Scripts::Controllers {

struct ShotVictimHandValues {
    Ref<SceneObject> _hand;
    Ref<SceneObject> _cam;
    /// Degrees of turn for each screen pixel that the finger drags, times `InputController::DragSeconds`.
    float _rotateSpeed = 6;
    /// Pitch limits in degrees, downwards positive. Short of the vertical they keep the view upright: past it the
    /// transform gives the angles back with the yaw half turned round, so the view turns upside down and the yaw
    /// limits then throw it from one side to the other every frame.
    float _xMinAngle = -30;
    float _xMaxAngle = 60;
    /// Yaw limits in degrees, both relative to the hand's parent.
    float _yMinAngle = -45;
    float _yMaxAngle = 45;
};

/// Turns the gun hand and the camera with the drag; the camera runs one step ahead of the hand.
class ShotVictimHandController : public Behaviour, public Wired<ShotVictimHandValues> {
public:
    static constexpr const char* HintText = "DRAG TO SHOOT";

    /// The local Euler angles after a drag of `delta` pixels from `angles`, at `step` degrees a pixel, each kept within
    /// its limits.
    Vec3 TurnedBy(Vec3 angles, Vec2 delta, float step) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Unsubscribe();
    void OnFirstPointerDown();
    void OnDragging(Vec2 position, Vec2 delta);
    void OnLevelCompleted() { Unsubscribe(); }

    float _xDirection = 0;
    float _yDirection = 0;
};

} // namespace Game::Minigames::ShootVictims::Scripts::Controllers
