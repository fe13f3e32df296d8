/*
 * Keeps the tree of scene objects: who owns whom, which objects are active, and how an object or a
 * component comes to its end. Changes of switch, parent or dying state go through SyncActive,
 * which updates the cached flags of the whole affected subtree before it calls a component.
 * Removal has a fixed order: deactivate, run the destroy hooks, end the lives, then pass the
 * owning pointer to Scene::Bury. Hooks may call back into these methods, so the object or
 * component being removed is marked as dying first.
 */
#include "engine/scene/scene_object.hpp"

#include "engine/routine/routine_runner.hpp"
#include "engine/scene/scene.hpp"

#include <stdexcept>

namespace Engine {
namespace {

// The item must be in the list, as the search result is used directly. The others keep their
// order, on which sibling indices depend.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T* item) {
    const auto place = std::ranges::find(owners, item, &std::unique_ptr<T>::get);
    std::unique_ptr<T> taken = std::move(*place);
    owners.erase(place);
    return taken;
}

// Both parameters are taken by value, so they live in the coroutine's frame during the wait;
// references to the caller's temporaries would dangle.
Routine DestroyWhenOver(Wait wait, Ref<SceneObject> object) {
    co_await std::move(wait);
    object->Destroy();
}

} // namespace

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::SetTag(std::string tag) {
    _tag = std::move(tag);
    return *this;
}

SceneObject& SceneObject::SetLayer(int layer) {
    _layer = layer;
    return *this;
}

SceneObject& SceneObject::SetActive(bool isActive) {
    _isActiveSelf = isActive;
    SyncActive();
    return *this;
}

void SceneObject::SyncActive() {
    std::vector<Component*> affected;
    SpreadActive(affected);
    // Hooks may switch or destroy anything, so each step looks at the state as it is by then.
    for (Component* component : affected) {
        if (component->Object().IsActive())
            component->Create();
        else
            component->OnObjectDeactivated();
    }
    // A second pass, so that no component is synced here before the whole subtree has been through
    // the first.
    for (Component* component : affected)
        component->SyncRunning();
}

// Collects the components whose object changed, parents before children, and calls no hook. An
// unchanged object ends the descent, because its descendants depend on it only through
// `_isActive`. Switching on a child of an inactive parent therefore changes nothing but
// `_isActiveSelf`.
void SceneObject::SpreadActive(std::vector<Component*>& affected) {
    const bool isActive = _isActiveSelf && !_isBeingBuilt && !_isDying && _parent && _parent->_isActive;
    if (isActive == _isActive)
        return;
    _isActive = isActive;
    for (const auto& component : _components)
        affected.push_back(component.get());
    for (const auto& child : _children)
        child->SpreadActive(affected);
}

void SceneObject::CollectTree(std::vector<SceneObject*>& objects) {
    objects.push_back(this);
    for (const auto& child : _children)
        child->CollectTree(objects);
}

void SceneObject::Destroy() {
    // Makes a repeated call, even one from a hook below, do nothing.
    if (_isDying || !Life().IsAlive())
        return;
    _isDying = true;
    SyncActive();

    std::vector<SceneObject*> tree;
    CollectTree(tree);
    for (SceneObject* object : tree) {
        object->_isDying = true;
        // GetAll returns a list of handles, so a hook may add or remove components during the
        // walk; the check skips those whose handle has become empty.
        for (const auto& component : object->GetAll<Component>()) {
            if (component)
                component->RunDestroyHook();
        }
    }

    // Again, as the hooks may have added to the tree or moved things out of it.
    tree.clear();
    CollectTree(tree);
    for (SceneObject* object : tree) {
        for (const auto& component : object->_components)
            component->EndLife();
        object->EndLife();
    }
    // The object leaves its parent last, so the hooks above still find it in its place in the
    // tree.
    if (_parent)
        Scene::Bury(LeaveParent());
}

void SceneObject::DestroyAfter(float gameSeconds) {
    RoutineRunner::Start(this, DestroyWhenOver(GameSeconds(gameSeconds), this));
}

// The component is owned and knows its object before Create is called. On an object that is no
// longer alive it is stored but its life ends at once, so the reference that Add returns still
// points to something.
void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    added._object = this;
    if (!Life().IsAlive())
        return added.EndLife();
    added._serial = Scene::Register(added);
    added.Create();
    added.SyncRunning();
}

void SceneObject::RemoveComponent(Component& component) {
    if (component._isDying || !component.Life().IsAlive())
        return;
    component._isDying = true;
    component.OnObjectDeactivated();
    component.SyncRunning();
    component.RunDestroyHook();
    component.EndLife();
    // The position is looked up only now, since the hooks may have changed the list.
    Scene::Bury(TakeOut(_components, &component));
}

SceneObject& SceneObject::AddChild(std::string name, const Placement& placement) {
    std::unique_ptr<SceneObject> made{new SceneObject(std::move(name))};
    SceneObject& child = *made;
    child._layer = _layer;
    child.SetLocalPosition(placement.at).SetLocalEuler(placement.turn).SetLocalScale(placement.scale);
    Adopt(std::move(made));
    return child;
}

// Expects a child that has already left its former parent. The parent pointer is set before the
// pose and the active state are updated, as both are worked out from it. A child given to an
// object that is no longer alive is destroyed at once.
void SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    SceneObject& adopted = *_children.emplace_back(std::move(child));
    adopted._parent = this;
    adopted.InvalidatePose();
    if (Life().IsAlive())
        adopted.SyncActive();
    else
        adopted.Destroy();
}

// Needs a parent. The caller receives the ownership: dropping the result would delete the object
// on the spot.
std::unique_ptr<SceneObject> SceneObject::LeaveParent() {
    return TakeOut(std::exchange(_parent, nullptr)->_children, this);
}

Ref<SceneObject> SceneObject::Parent() const {
    return _parent == &Scene::Root() ? nullptr : _parent;
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
    SceneObject& newParent = parent ? *parent : Scene::Root();
    if (_isDying)
        return;
    // Moving an object under itself or its own descendant would cut a loop off from the scene. The
    // root has no parent, so it cannot be moved either.
    if (!_parent || &newParent == this || newParent.IsUnder(*this))
        throw std::logic_error("Cannot put " + _name + " under " + newParent._name);

    // The new local values are worked out while the old parent is still in place. A world scale of
    // 6 under a parent scaled by 2 gives a local scale of 3; on an axis where the parent's scale
    // is 0, the local scale is kept.
    if (keep == Keep::WorldPose) {
        const Vec3 scale = Scale();
        const Vec3 parentScale = newParent.Scale();
        _localPosition = newParent.ToLocal(Position());
        _localRotation = glm::inverse(newParent.Rotation()) * Rotation();
        for (int axis = 0; axis < 3; ++axis) {
            if (parentScale[axis] != 0)
                _localScale[axis] = scale[axis] / parentScale[axis];
        }
    }
    newParent.Adopt(LeaveParent());
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
    return _parent && (_parent == &ancestor || _parent->IsUnder(ancestor));
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    children.reserve(_children.size());
    for (const auto& child : _children)
        children.emplace_back(child.get());
    return children;
}

Ref<SceneObject> SceneObject::FindChild(std::string_view name) const {
    for (const auto& child : _children) {
        if (Ref<SceneObject> found = child->_name == name ? child.get() : child->FindChild(name))
            return found;
    }
    return {};
}

int SceneObject::SiblingIndex() const {
    if (!_parent)
        return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

// The index counts the siblings without this object, as it is taken out first. Among three
// siblings, 9 is clamped to 2, which is the last place.
void SceneObject::SetSiblingIndex(int index) {
    if (!_parent)
        return;
    auto& siblings = _parent->_children;
    std::unique_ptr<SceneObject> self = TakeOut(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

} // namespace Engine
