#pragma once

#include "engine/scene/ref.hpp"

#include <cstdint>

namespace Engine {

class SceneObject;

/// A piece of a scene object. When a tree of objects becomes active, all of its creation hooks run, parents first,
/// and then all of its enable hooks. An exception that escapes a hook is logged.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    /// Not yet available in a constructor.
    SceneObject& Object() const { return *_object; }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    /// Between the enable hook and the disable hook: enabled, on an active object.
    bool IsRunning() const { return _isRunning; }
    /// Rises with each component made; orders things in a way that repeats from run to run.
    std::uint64_t Serial() const { return _serial; }

    /// Takes this component off its object. `Object().Destroy()` destroys the whole object.
    void Remove();

protected:
    /// Once, when the object first becomes active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, after the last disable hook, if the creation hook has run.
    virtual void OnDestroy() {}

private:
    friend class SceneObject;

    /// Runs before the disable hook when the object is deactivated or the component destroyed.
    virtual void OnObjectDeactivated() {}

    void Create();
    void SyncRunning();
    void RunDestroyHook();

    SceneObject* _object = nullptr;
    std::uint64_t _serial = 0;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isRunning = false;
    bool _isDying = false;
};

/// Gives a component its scene values: the fields of `Values` become its own, and a template fills them in with
///
///     object.Add<Door>(DoorValues{._hinge = hinge, ._openSeconds = 0.4f});
///
/// or later with `Wire(door, DoorValues{...})`, when components refer to each other in a circle.
template <class Values>
class Wired : protected Values {
    template <class V>
    friend void Wire(Wired<V>& component, V values);
};

template <class Values>
void Wire(Wired<Values>& component, Values values) {
    static_cast<Values&>(component) = static_cast<Values&&>(values);
}

} // namespace Engine
