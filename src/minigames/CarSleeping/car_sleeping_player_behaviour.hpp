#pragma once

#include "game/game.hpp"
#include "minigames/CarSleeping/car_sleeping_spray_behaviour.hpp"

namespace Game::Minigames::CarSleeping::Scripts {

struct SprayerValues {
    /// Local metres a second, in the direction that the finger moves, however far it moves.
    float _sprayMoveSpeed = 1;
    /// The can's range of local x and y.
    Vec2 _minPos;
    Vec2 _maxPos;
    Ref<CarSleepingSprayBehaviour> _spray;
    Ref<SceneObject> _sprayModel;
    LayerMask _targetLayer = AllLayers;
    /// Where the sleep ray starts, and which way it points.
    Ref<SceneObject> _rayTransform;
    Ref<SceneObject> _playerBackSeatTransform;
    Ref<SceneObject> _playerFrontSeatTransform;
};

/// The camera rig with the spray can: it turns from seat to seat and passenger to passenger, and moves the can as the
/// finger drags.
class CarSleepingPlayerBehaviour : public Behaviour, public Wired<SprayerValues> {
public:
    static constexpr float FocusSeconds = 0.5f;
    static constexpr float SeatSeconds = 1;
    static constexpr float RayLength = 100;

    void EnableInput(bool state) { _isInputEnabled = state; }
    Vec2 MinPos() const { return _minPos; }
    Vec2 MaxPos() const { return _maxPos; }
    Ref<SceneObject> SprayModel() const { return _sprayModel; }
    bool IsInputEnabled() const { return _isInputEnabled; }
    void FocusTarget(Action onComplete, Vec3 pos);
    void MoveCameraPosition(bool firstMove, bool isFrontFirst, Action onComplete);
    void MoveCameraToInitPosition(Action rotateCompleted);

private:
    static constexpr float StillPixels = 0.01f;

    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnDragBegin(Vec3 start);
    void OnDragging(Vec2 pointer, Vec2 movement);
    void OnDragEnd();
    void StartSpraying();
    void MoveRig(Vec3 position, Quat rotation, Action onComplete);

    bool _isDragging = false;
    bool _isInputEnabled = false;
    Vec3 _initCamPosition;
    Quat _initCamRotation;
    Vec3 _mouseReference;
    Vec3 _mouseOffset;
};

} // namespace Game::Minigames::CarSleeping::Scripts
