#pragma once

#include "engine/routine/routine_runner.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/scene_object.hpp"

#include <vector>

namespace Engine {

class Collider;

/// A component that takes part in frames. The frame hooks run while it is running, in creation order.
class Behaviour : public Component {
public:
    /// Runs `routine` up to its first wait now, and from then on with the frames. It dies when the object is
    /// deactivated or destroyed, but not when this component is merely disabled. On an inactive object it never starts.
    RoutineHandle Run(Routine routine);
    /// Calls `action` when `wait` is over, on the terms of `Run`.
    RoutineHandle After(Wait wait, std::function<void()> action);
    void StopRoutines();

protected:
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    /// After routines, tweens and animators have moved things.
    virtual void OnLateUpdate() {}

    /// Contacts of a collider on this object, or of one that belongs to its body, after each fixed step. No exit is
    /// reported for a collider that was disabled.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collider& /*other*/) {}

    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Contacts;
    friend class Scene;

    void OnObjectDeactivated() final { StopRoutines(); }

    bool _hasStarted = false;
    std::vector<RoutineHandle> _routines;
};

} // namespace Engine
