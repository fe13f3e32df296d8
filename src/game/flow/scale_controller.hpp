#pragma once

#include "game/game.hpp"

namespace Game::Scripts::Controllers {

struct ScaleValues {
    Ref<SceneObject> _scaleTransform;
    /// Raised and lowered with the scale, when `_updateYPosition` is set.
    Ref<SceneObject> _positionTransform;
    Ref<SceneObject> _targetTransform;
    float _maxScale = 1;
    float _minScale = 1;
    /// The depth distance at which the scale is `_maxScale`; at no distance it is `_minScale`.
    float _maxDistanceTarget = 1;
    float _maxYPosition = 0;
    float _minYPosition = 0;
    bool _updateYPosition = false;
};

/// Scales an object, and may raise or lower it, by how near its target has come along the depth axis. Nothing is
/// clamped: farther than the full distance the scale goes on past `_maxScale`.
class ScaleController : public Behaviour, public Wired<ScaleValues> {
public:
    /// Takes the depth distance of now as the full one.
    void SetCurrentDistance();
    /// With `onlyZ`, along the depth axis alone.
    static float GetDistance(Vec3 from, Vec3 to, bool onlyZ);

private:
    void OnLateUpdate() override;
    float CurrentDistance() const;
};

} // namespace Game::Scripts::Controllers
