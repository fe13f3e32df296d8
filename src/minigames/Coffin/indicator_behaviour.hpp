#pragma once

#include "engine/animation/full_body_ik.hpp"
#include "engine/camera/camera.hpp"
#include "engine/physics/collider.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/pointer_handler.hpp"
#include "game/game.hpp"

namespace Game::Minigames::Coffin::Scripts {

/// One effector of a solver, which reads as empty once the solver is gone.
struct EffectorHandle {
    Ref<FullBodyIk> ik;
    FullBodyIk::Part part = FullBodyIk::Part::Body;

    IkEffector* Get() const { return ik ? &ik->Effector(part) : nullptr; }
    explicit operator bool() const { return static_cast<bool>(ik); }
};

struct IndicatorValues {
    /// Red while its part touches the rim, green once it is free.
    Ref<Engine::Image> Image;
    /// The drag radius in screen pixels, divided by 5.
    float _moveTreshold = 50;
};

/// A circle on one part of the body. Dragged, it moves the part's goal, but never further than its radius from where
/// it was first grabbed.
class IndicatorBehaviour : public Behaviour, public PointerHandler, public Wired<IndicatorValues> {
public:
    /// For a hand or a foot.
    EffectorHandle BodyPartEffector;
    /// For the head.
    Ref<IkHeadEffector> HeadEffector;
    /// The collider on the part's bone, by which the chest knows the part.
    Ref<Engine::Collider> Collider;

    /// In screen pixels, once the circle has run.
    float Radius() const { return _moveTreshold; }
    bool IsDragging() const { return _isDragging; }
    Ref<Engine::Image> GetImage() const { return Image; }
    /// Puts the circle on its part.
    void SyncPosition();

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    /// The bone that the circle sits on.
    Ref<SceneObject> Bone() const;
    void SnapToTarget();

    Vec3 _startPosition;
    bool _attactedStartPoint = false;
    Ref<Camera> _cam;
    Vec3 _offset;
    Vec3 _screenPoint;
    bool _isDragging = false;
    bool _isTutorialSkipped = false;
};

/// Shows a tick on a green circle and a cross on a red one, so that the two differ in more than colour.
class IndicatorMark : public Behaviour {
public:
    IndicatorMark(Ref<Engine::Image> circle, Ref<Engine::Image> mark) : _circle(circle), _mark(mark) {}

private:
    void OnLateUpdate() override;

    Ref<Engine::Image> _circle;
    Ref<Engine::Image> _mark;
};

} // namespace Game::Minigames::Coffin::Scripts
