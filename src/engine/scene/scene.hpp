#pragma once

#include "engine/scene/scene_object.hpp"

#include <functional>
#include <span>

namespace Engine {

class Behaviour;

/// Builds an object's components and children. No hook runs until it has returned.
using Template = std::function<void(SceneObject& root)>;

/// The one tree of scene objects. Searches give their results in creation order.
class Scene {
public:
    /// An empty, active object at the top of the scene. A component added to it runs its hooks at once.
    static SceneObject& Create(std::string name);
    /// Builds a whole tree at `placement` under `parent` (or at the top of the scene), and then runs its hooks.
    static SceneObject& Instantiate(const Template& build, Ref<SceneObject> parent = {},
                                    const Placement& placement = {});

    template <class T>
    static Ref<T> Find(Inactive inactive = Inactive::Skip);
    template <class T>
    static std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip);
    /// Every living `T`, active or not, without a copy: for the engine's own loops. The next search for `T`
    /// invalidates it.
    template <class T>
    static const std::vector<Ref<T>>& Every();
    /// The first active object, depth first.
    static Ref<SceneObject> FindNamed(std::string_view name);
    static Ref<SceneObject> FindTagged(std::string_view tag);
    static int ObjectCount();

    // The steps of a frame, in the order in which `Application` takes them.

    static void RunFixedUpdates();
    static void RunStartHooks();
    static void RunUpdates();
    static void RunLateUpdates();
    static void FreeDestroyed();

    /// These reach every behaviour on an active object, enabled or not.
    static void NotifyPause(bool isPaused);
    static void NotifyFocus(bool hasFocus);
    static void NotifyQuit();
    /// Destroys every object, the latest first.
    static void Clear();

private:
    friend class SceneObject;

    struct Registration {
        std::uint64_t serial;
        Ref<Component> component;
    };

    static SceneObject& Root();
    static std::uint64_t Register(Component& component);
    static std::span<const Registration> RegisteredAfter(std::uint64_t serial);
    static void Bury(std::shared_ptr<void> destroyed);
    static Ref<SceneObject> FindObject(const std::function<bool(const SceneObject&)>& matches);
    static void RunOnStarted(void (Behaviour::*hook)());
    static bool Matches(const Component& component, Inactive inactive);
};

template <class T>
const std::vector<Ref<T>>& Scene::Every() {
    // Each component is tested against each searched type once in its life.
    static std::vector<Ref<T>> found;
    static std::uint64_t lastTested = 0;
    std::erase_if(found, [](const Ref<T>& component) { return !component; });
    for (const Registration& registration : RegisteredAfter(lastTested)) {
        lastTested = registration.serial;
        if (Ref<T> component = registration.component.As<T>())
            found.push_back(component);
    }
    return found;
}

template <class T>
Ref<T> Scene::Find(Inactive inactive) {
    for (const Ref<T>& component : Every<T>()) {
        if (Matches(*component, inactive))
            return component;
    }
    return {};
}

template <class T>
std::vector<Ref<T>> Scene::FindAll(Inactive inactive) {
    std::vector<Ref<T>> all = Every<T>();
    std::erase_if(all, [&](const Ref<T>& component) { return !Matches(*component, inactive); });
    return all;
}

} // namespace Engine
