#pragma once

#include "engine/camera/camera.hpp"
#include "engine/scene/scene_object.hpp"

namespace Engine {

struct Shot {
    int priority = 10;
    Lens lens;
    /// With a target, the camera keeps to its position plus this world offset; without one it stays where it is put.
    Ref<SceneObject> follow;
    Vec3 followOffset;
    /// With a target, the camera turns to its position plus this world offset.
    Ref<SceneObject> lookAt;
    Vec3 aimOffset;
    /// Where on the screen that point is held, from (0, 0) at the bottom left to (1, 1).
    Vec2 screenPosition{0.5f};
    /// Roughly the seconds by which the camera lags behind its targets.
    float lag = 0;
};

/// A point of view that the `CameraDirector` may show: of those running, the one of the highest priority, and of
/// those the one enabled last.
class VirtualCamera : public Component, public Shot {
public:
    explicit VirtualCamera(const Shot& shot = {}) : Shot(shot) {}

private:
    friend class CameraDirector;

    void OnEnable() override;
    void Track(float seconds);

    std::uint64_t _enabledAs = 0;
    bool _hasTracked = false;
    Vec3 _aimPoint;
};

enum class BlendStyle { Cut, EaseInOut, Linear };

/// Sits beside the `Camera` and moves it to the live virtual camera, blending on game time when that changes. When the
/// live one has been destroyed, as at the end of a level, it cuts.
class CameraDirector : public Component {
public:
    /// The one beside the main camera.
    static Ref<CameraDirector> Main();

    BlendStyle defaultBlendStyle = BlendStyle::EaseInOut;
    float blendSeconds = 1.5f;

    Ref<VirtualCamera> Live() const { return _live; }
    bool IsBlending() const { return _blendShare < 1; }

    /// For `Application`.
    static void StepAll();

private:
    void Step(float seconds);
    void CutOrBlendTo(Ref<VirtualCamera> next);

    Ref<VirtualCamera> _live;
    /// The camera being left, while it can still be followed; otherwise the blend starts from a still pose.
    Ref<VirtualCamera> _leaving;
    Vec3 _fromPosition;
    Quat _fromRotation;
    Lens _fromLens;
    BlendStyle _blendStyle = BlendStyle::Cut;
    float _blendShare = 1;
};

} // namespace Engine
