/*
 * Turns local poses into world poses on demand. Setters store a local value and mark the subtree
 * stale; the next read of the matrix, rotation or version recomputes what it needs, ancestors
 * first. World setters convert their value into the parent's space and then use the local setters.
 */
#include "engine/scene/scene_object.hpp"

namespace Engine {

SceneObject& SceneObject::SetLocalPosition(Vec3 position) {
    _localPosition = position;
    InvalidatePose();
    return *this;
}

SceneObject& SceneObject::SetLocalRotation(Quat rotation) {
    _localRotation = rotation;
    InvalidatePose();
    return *this;
}

SceneObject& SceneObject::SetLocalScale(Vec3 scale) {
    _localScale = scale;
    InvalidatePose();
    return *this;
}

SceneObject& SceneObject::SetPosition(Vec3 position) {
    return SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

// Undoes the parent's rotation first; normalising keeps rounding errors from building up over
// repeated calls.
SceneObject& SceneObject::SetRotation(Quat rotation) {
    return SetLocalRotation(glm::normalize(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation));
}

SceneObject& SceneObject::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = Normalized(point - Position());
    // A point at the object's own position gives no direction, so the rotation stays.
    return direction == Vec3{} ? *this : SetRotation(LookRotation(direction, up));
}

Quat SceneObject::Rotation() const {
    RefreshPose();
    return _worldRotation;
}

Vec3 SceneObject::Scale() const {
    return _parent ? _parent->Scale() * _localScale : _localScale;
}

// The limit applies to the product of the three scales: a uniform 1e-6 gives about 1e-18 and is
// inverted, while 1e-7 gives about 1e-21 and counts as collapsed.
Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    const glm::mat3 axes{WorldMatrix()};
    return std::abs(glm::determinant(axes)) < 1e-20f ? Vec3{} : glm::inverse(axes) * (worldPoint - Position());
}

const Mat4& SceneObject::WorldMatrix() const {
    RefreshPose();
    return _worldMatrix;
}

std::uint32_t SceneObject::PoseVersion() const {
    RefreshPose();
    return _poseVersion;
}

// May stop at a stale object because its descendants are stale already, so repeated changes
// between two reads cost little.
void SceneObject::InvalidatePose() {
    if (_isPoseStale)
        return;
    _isPoseStale = true;
    for (const auto& child : _children)
        child->InvalidatePose();
}

void SceneObject::RefreshPose() const {
    if (!_isPoseStale)
        return;
    _worldMatrix = Compose(_localPosition, _localRotation, _localScale);
    _worldRotation = _localRotation;
    if (_parent) {
        _worldMatrix = _parent->WorldMatrix() * _worldMatrix;
        // The parent's rotation can be read directly, as the WorldMatrix call just above has
        // refreshed it.
        _worldRotation = _parent->_worldRotation * _worldRotation;
    }
    _isPoseStale = false;
    ++_poseVersion;
}

} // namespace Engine
