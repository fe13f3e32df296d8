/*
 * Moves the real camera to the best of the running virtual ones. In each step the virtual cameras
 * first track their targets, the highest rank is chosen, a change starts a cut or a blend, and the
 * mixed pose and lens are written to the director's object. While a blend runs, the camera being
 * left goes on tracking, so both ends of the blend can move.
 */
#include "engine/camera/virtual_camera.hpp"

#include "engine/platform/screen.hpp"
#include "engine/scene/scene.hpp"
#include "engine/time/time.hpp"

namespace Engine {

void VirtualCamera::OnEnable() {
    static std::uint64_t enablings = 0;
    // A later enabling gets a higher number, which settles ties of priority; clearing the flag
    // makes the next `Track` jump straight to its targets.
    _enabledAs = ++enablings;
    _hasTracked = false;
}

void VirtualCamera::Track(float seconds) {
    // The exponential makes the lag independent of the frame rate: with a lag of 0.5, half a
    // second covers about 0.63 of the way, in one frame or in many.
    const float share = std::exchange(_hasTracked, true) && lag > 0 ? 1 - std::exp(-seconds / lag) : 1;
    if (follow)
        Object().SetPosition(Lerp(Object().Position(), follow->Position() + followOffset, share));
    if (!lookAt) {
        // Kept just ahead, so that a target given later is turned to from the present view.
        _aimPoint = Object().Position() + Object().Forward();
        return;
    }
    _aimPoint = Lerp(_aimPoint, lookAt->Position() + aimOffset, share);
    const Vec2 halfView = Screen::Size / Screen::Size.y * std::tan(glm::radians(lens.fieldOfView) / 2);
    // Turns a place on the screen into angles off the axis: with a field of view of 60, a y of 1
    // gives 30 degrees and 0.5 gives 0.
    const Vec2 offCenter = glm::degrees(glm::atan((screenPosition * 2.0f - 1.0f) * halfView));
    Object().SetRotation(LookRotation(_aimPoint - Object().Position()) * Euler({offCenter.y, -offCenter.x, 0}));
}

Ref<CameraDirector> CameraDirector::Main() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->Object().Get<CameraDirector>() : nullptr;
}

void CameraDirector::StepAll() {
    if (const Ref<CameraDirector> director = Main(); director && director->IsRunning())
        director->Step(Time::Delta());
}

void CameraDirector::Step(float seconds) {
    const auto rankOf = [](const Ref<VirtualCamera>& camera) {
        return std::pair{camera->priority, camera->_enabledAs};
    };
    Ref<VirtualCamera> best;
    for (const Ref<VirtualCamera>& camera : Scene::Every<VirtualCamera>()) {
        if (camera->IsRunning() || camera == _leaving)
            camera->Track(seconds);
        if (camera->IsRunning() && (!best || rankOf(camera) > rankOf(best)))
            best = camera;
    }
    // With no camera running, the director's object stays where it is.
    if (!best)
        return;
    if (best != _live)
        CutOrBlendTo(best);

    if (_leaving) {
        _fromPosition = _leaving->Object().Position();
        _fromRotation = _leaving->Object().Rotation();
    }
    _blendShare = Clamp01(_blendShare + seconds / std::max(blendSeconds, 1e-3f));
    const float share = _blendStyle == BlendStyle::Linear ? _blendShare : glm::smoothstep(0.0f, 1.0f, _blendShare);
    // Blending the two angles apart keeps the horizon level, which the shortest turn would not.
    const Vec3 from = EulerAngles(_fromRotation);
    const Vec3 turn = _live->Object().Euler() - from;
    // From 350 to 10 degrees the plain difference is -340; the signed angle makes it 20.
    const Vec3 shortTurn{SignedAngle(turn.x), SignedAngle(turn.y), SignedAngle(turn.z)};
    Object().SetPosition(glm::mix(_fromPosition, _live->Object().Position(), share));
    Object().SetRotation(IsBlending() ? Euler(from + shortTurn * share) : _live->Object().Rotation());
    Lens& lens = Object().Get<Camera>()->lens;
    lens = _live->lens;
    lens.fieldOfView = glm::mix(_fromLens.fieldOfView, lens.fieldOfView, share);
    if (!IsBlending())
        _leaving = nullptr;
}

void CameraDirector::CutOrBlendTo(Ref<VirtualCamera> next) {
    // In the middle of a blend the present pose belongs to no camera, so the new blend starts from
    // that still pose. This must be read before `_blendShare` is reset.
    _leaving = IsBlending() ? nullptr : _live;
    _fromPosition = Object().Position();
    _fromRotation = Object().Rotation();
    _fromLens = Object().Get<Camera>()->lens;
    // Without a live camera, at first or after its destruction, there is nothing to blend from; a
    // share of 1 then shows the new one at once.
    _blendStyle = _live ? defaultBlendStyle : BlendStyle::Cut;
    _blendShare = _blendStyle == BlendStyle::Cut ? 1 : 0;
    _live = next;
}

} // namespace Engine
