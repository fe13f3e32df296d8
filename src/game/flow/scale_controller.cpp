/*
 * Each late update turns the depth distance between target and scaled object into a nearness, from
 * which the scale and, if asked for, the local height are derived.
 */
#include "game/flow/scale_controller.hpp"

#include "game/flow/percent_helper.hpp"

namespace Game::Scripts::Controllers {

void ScaleController::SetCurrentDistance() {
    _maxDistanceTarget = CurrentDistance();
}

float ScaleController::GetDistance(Vec3 from, Vec3 to, bool onlyZ) {
    return onlyZ ? std::abs(to.z - from.z) : glm::distance(from, to);
}

float ScaleController::CurrentDistance() const {
    return GetDistance(_targetTransform->Position(), _scaleTransform->Position(), true);
}

void ScaleController::OnLateUpdate() {
    if (!_targetTransform || !_scaleTransform)
        return;
    // The full distance is the start and 0 the end, so the calls below name the far value first
    // and the near value second.
    const float nearness = PercentHelper::GetPercent(CurrentDistance(), _maxDistanceTarget, 0);
    _scaleTransform->SetLocalScale(PercentHelper::GetValueFromPercent(nearness, _maxScale, _minScale));
    if (!_updateYPosition)
        return;
    // Only y is replaced; x and z keep their local values.
    Vec3 position = _positionTransform->LocalPosition();
    position.y = PercentHelper::GetValueFromPercent(nearness, _maxYPosition, _minYPosition);
    _positionTransform->SetLocalPosition(position);
}

} // namespace Game::Scripts::Controllers
