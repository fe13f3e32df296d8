#pragma once

#include "engine/math/math.hpp"
#include "engine/scene/component.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A set of the 32 layers.
using LayerMask = std::uint32_t;
inline constexpr LayerMask AllLayers = ~LayerMask{0};

constexpr LayerMask MaskOf(auto... layers) {
    return (... | (LayerMask{1} << layers));
}

enum class Inactive { Skip, Include };
enum class Keep { WorldPose, LocalPose };

/// A node of the scene: a name, a pose, components and children, which it owns. Hold it by `Ref`.
class SceneObject : public Tracked {
public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    SceneObject& SetTag(std::string tag);
    /// From 0 to 31. Children do not inherit it.
    int Layer() const { return _layer; }
    SceneObject& SetLayer(int layer);

    /// In the scene, switched on, and with every ancestor switched on.
    bool IsActive() const { return _isActive; }
    bool IsActiveSelf() const { return _isActiveSelf; }
    SceneObject& SetActive(bool isActive);
    /// Runs the disable and destroy hooks of the whole tree and empties its handles within the call. The memory stays
    /// until the end of the frame, so a method of the object may go on to its end.
    void Destroy();
    void DestroyAfter(float gameSeconds);

    // Components

    /// `arguments` go to the constructor if it takes them; otherwise they are scene values (see `Wired`).
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments);
    template <class T>
    Ref<T> Get() const;
    /// Searches this object and then its descendants, depth first.
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const;
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const;
    /// Searches this object and then its ancestors.
    template <class T>
    Ref<T> GetInParents() const;
    template <class T>
    std::vector<Ref<T>> GetAll() const;

    // Hierarchy

    /// The child starts on this object's layer.
    SceneObject& AddChild(std::string name, const Placement& placement = {});
    /// Empty for an object at the top of the scene.
    Ref<SceneObject> Parent() const;
    /// Makes this the last child of `parent`; an empty one puts it at the top of the scene.
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::WorldPose);
    bool IsUnder(const SceneObject& ancestor) const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
    /// A snapshot, so children may be moved or destroyed while walking it.
    std::vector<Ref<SceneObject>> Children() const;
    /// The first descendant of that name, depth first, active or not.
    Ref<SceneObject> FindChild(std::string_view name) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    // Pose

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalEuler() const { return EulerAngles(_localRotation); }
    Vec3 LocalScale() const { return _localScale; }
    SceneObject& SetLocalPosition(Vec3 position);
    SceneObject& SetLocalRotation(Quat rotation);
    SceneObject& SetLocalEuler(Vec3 degrees) { return SetLocalRotation(Engine::Euler(degrees)); }
    SceneObject& SetLocalScale(Vec3 scale);
    SceneObject& SetLocalScale(float scale) { return SetLocalScale(Vec3{scale}); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 Euler() const { return EulerAngles(Rotation()); }
    /// Exact unless an ancestor is scaled unevenly and this object turned against it.
    Vec3 Scale() const;
    SceneObject& SetPosition(Vec3 position);
    SceneObject& SetRotation(Quat rotation);
    SceneObject& SetEuler(Vec3 degrees) { return SetRotation(Engine::Euler(degrees)); }
    void Translate(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    SceneObject& LookAt(Vec3 point, Vec3 up = Axis::Up);

    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4{localPoint, 1}; }
    /// The origin, if a scale of zero has collapsed the object.
    Vec3 ToLocal(Vec3 worldPoint) const;
    const Mat4& WorldMatrix() const;
    /// Changes whenever the world pose may have changed.
    std::uint32_t PoseVersion() const;

private:
    friend class Component;
    friend class Scene;

    explicit SceneObject(std::string name);

    void Attach(std::unique_ptr<Component> component);
    void RemoveComponent(Component& component);
    void Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> LeaveParent();
    void SyncActive();
    void SpreadActive(std::vector<Component*>& affected);
    void CollectTree(std::vector<SceneObject*>& objects);
    void InvalidatePose();
    void RefreshPose() const;
    template <class T>
    bool VisitInChildren(Inactive inactive, auto& isDone) const;

    std::string _name;
    std::string _tag;
    int _layer = 0;
    bool _isActiveSelf = true;
    bool _isActive = false;
    bool _isBeingBuilt = false;
    bool _isDying = false;
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale{1};
    mutable Mat4 _worldMatrix;
    mutable Quat _worldRotation;
    mutable std::uint32_t _poseVersion = 0;
    /// If an object is stale, so are all of its descendants.
    mutable bool _isPoseStale = true;
};

template <class T, class... Arguments>
T& SceneObject::Add(Arguments&&... arguments) {
    std::unique_ptr<T> component;
    if constexpr (std::is_constructible_v<T, Arguments...>) {
        component = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    } else {
        component = std::make_unique<T>();
        (Wire<std::remove_cvref_t<Arguments>>(*component, std::forward<Arguments>(arguments)), ...);
    }
    T& added = *component;
    Attach(std::move(component));
    return added;
}

template <class T>
Ref<T> SceneObject::Get() const {
    for (const auto& component : _components) {
        if (auto* found = dynamic_cast<T*>(component.get()))
            return found;
    }
    return {};
}

template <class T>
std::vector<Ref<T>> SceneObject::GetAll() const {
    std::vector<Ref<T>> all;
    for (const auto& component : _components) {
        if (auto* found = dynamic_cast<T*>(component.get()))
            all.emplace_back(found);
    }
    return all;
}

template <class T>
bool SceneObject::VisitInChildren(Inactive inactive, auto& isDone) const {
    for (const auto& component : _components) {
        if (auto* found = dynamic_cast<T*>(component.get()); found && isDone(*found))
            return true;
    }
    return std::ranges::any_of(_children, [&](const auto& child) {
        return (child->_isActiveSelf || inactive == Inactive::Include) &&
               child->template VisitInChildren<T>(inactive, isDone);
    });
}

template <class T>
Ref<T> SceneObject::GetInChildren(Inactive inactive) const {
    Ref<T> first;
    auto keep = [&](T& found) { return static_cast<bool>(first = found); };
    VisitInChildren<T>(inactive, keep);
    return first;
}

template <class T>
std::vector<Ref<T>> SceneObject::GetAllInChildren(Inactive inactive) const {
    std::vector<Ref<T>> all;
    auto keep = [&](T& found) {
        all.emplace_back(found);
        return false;
    };
    VisitInChildren<T>(inactive, keep);
    return all;
}

template <class T>
Ref<T> SceneObject::GetInParents() const {
    for (const SceneObject* object = this; object; object = object->_parent) {
        if (Ref<T> found = object->Get<T>())
            return found;
    }
    return {};
}

} // namespace Engine
