#pragma once

#include "engine/scene/behaviour.hpp"
#include "engine/scene/scene.hpp"

namespace ZephyrUtils {

void LogMissingInstance(const std::type_info& type);

/// Base of a controller `T` of which the scene has one. A second one destroys its own object when it is created.
template <class T>
class SingletonBehaviour : public Engine::Behaviour {
public:
    /// Finds the controller on first use, and again after it was destroyed. Logs an error and is empty without one.
    static Engine::Ref<T> Instance() {
        if (!_instance) {
            _instance = Engine::Scene::Find<T>();
            if (_instance)
                static_cast<SingletonBehaviour&>(*_instance).OnAwake();
            else
                LogMissingInstance(typeid(T));
        }
        return _instance;
    }

    static void SetInstance(Engine::Ref<T> instance) { _instance = instance; }
    /// Whether `Instance` would find a controller, without the error if it would not.
    static bool Exists() { return _instance || Engine::Scene::Find<T>(); }

protected:
    /// Runs once: at the controller's creation, or before it if `Instance` is read sooner.
    virtual void OnAwake() = 0;

private:
    void OnCreate() final {
        if (Instance().Get() != this)
            Object().Destroy();
    }

    static inline Engine::Ref<T> _instance;
};

} // namespace ZephyrUtils
