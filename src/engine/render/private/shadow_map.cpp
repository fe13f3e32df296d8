/*
 * Keeps a depth texture of the casters as seen from the sun. `Aim` places the covered box first,
 * then `BeginIfStale` compares that placement and the casters with what was last drawn and
 * prepares a redraw if they differ. `BindForReading` finally hands the result to the shaders.
 */
#include "engine/render/private/shadow_map.hpp"

#include "engine/camera/camera.hpp"
#include "engine/scene/scene_object.hpp"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

ShadowMap::ShadowMap() {
    BindForReading();
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, Size, Size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling compares a given depth with the stored one and returns the outcome instead of the
    // depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth, 0);
}

void ShadowMap::Aim(const Camera& camera, Quat sunRotation, float distance) {
    constexpr float TexelsPerStep = 16;
    // For a distance of 50 the radius is 30, a texel covers 60 / 1024, about 0.059, and the centre
    // moves in steps of 16 texels, about 0.94.
    const float radius = std::max(distance, 1.0f) * 0.6f;
    _texelSize = 2 * radius / Size;

    const Quat toSunSpace = glm::inverse(sunRotation);
    const Vec3 middle = toSunSpace * (camera.Object().Position() + camera.Object().Forward() * (distance * 0.55f));
    const Vec3 at = glm::round(middle / (_texelSize * TexelsPerStep)) * (_texelSize * TexelsPerStep);
    // Deep towards the sun, as tall things far outside the view still throw their shadows into it.
    _viewProjection =
        glm::ortho(at.x - radius, at.x + radius, at.y - radius, at.y + radius, at.z - 4 * radius, at.z + 4 * radius) *
        glm::mat4_cast(toSunSpace);
}

// The projection comes first in the list, so a moved box alone makes the map stale. Joints count
// when a caster is skinned, because a pose can change while its matrix stays the same. Order
// matters too: the same casters in another order compare as different.
bool ShadowMap::BeginIfStale(const DrawList& list, std::span<const Drawing> casters) {
    _wanted.assign({{0, _viewProjection}});
    bool hasFigures = false;
    for (const Drawing& caster : casters) {
        _wanted.emplace_back(caster.mesh->Serial(), caster.matrix);
        hasFigures = hasFigures || caster.firstJoint >= 0;
    }
    if (hasFigures) {
        for (const Mat4& joint : list.Joints())
            _wanted.emplace_back(0, joint);
    }
    if (_wanted == _shown)
        return false;

    // Swapping keeps the storage of both lists for the next comparison.
    std::swap(_shown, _wanted);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, Size, Size);
    glClear(GL_DEPTH_BUFFER_BIT);
    return true;
}

void ShadowMap::BindForReading() const {
    glActiveTexture(GL_TEXTURE0 + TextureUnit);
    glBindTexture(GL_TEXTURE_2D, _depth);
}

} // namespace Engine
