/*
 * Keeps the tree of objects and a register of components, and runs the frame hooks. Objects are
 * searched for in the tree, behaviours through the register. Hooks may create or destroy things,
 * so the loops that call them walk copies of handles and test each handle just before use. What is
 * buried keeps its memory until `FreeDestroyed`.
 */
#include "engine/scene/scene.hpp"

#include "engine/log/log.hpp"
#include "engine/scene/behaviour.hpp"

namespace Engine {
namespace {

std::vector<std::shared_ptr<void>> graveyard;
std::uint64_t lastSerial = 0;

// A template, because `Scene::Registration` is private and cannot be named out here.
template <class Registration>
std::vector<Registration> registrations;

void NotifyActive(auto hook) {
    for (const Ref<Behaviour>& behaviour : Scene::FindAll<Behaviour>()) {
        if (behaviour)
            Log::Guarded([&] { hook(*behaviour); });
    }
}

} // namespace

SceneObject& Scene::Root() {
    // Never destroyed: `Clear` ends the scene in good order, before static state goes.
    static SceneObject* root = [] {
        // The root has no parent to take its active state from, so the flag is set by hand.
        auto* made = new SceneObject("Scene");
        made->_isActive = true;
        return made;
    }();
    return *root;
}

SceneObject& Scene::Create(std::string name) {
    return Root().AddChild(std::move(name));
}

SceneObject& Scene::Instantiate(const Template& build, Ref<SceneObject> parent, const Placement& placement) {
    // Built in place, so that world poses are right, but held inactive as if by a switched-off parent.
    SceneObject& root = (parent ? *parent : Root()).AddChild("", placement);
    root._isBeingBuilt = true;
    root.SyncActive();
    try {
        build(root);
    } catch (...) {
        root.Destroy();
        throw;
    }
    root._isBeingBuilt = false;
    root.SyncActive();
    return root;
}

std::uint64_t Scene::Register(Component& component) {
    // Serials only rise, so the list stays sorted, as the binary search in `RegisteredAfter`
    // requires.
    registrations<Registration>.push_back({++lastSerial, component});
    return lastSerial;
}

std::span<const Scene::Registration> Scene::RegisteredAfter(std::uint64_t serial) {
    const auto& all = registrations<Registration>;
    // The first entry above `serial` starts the span: with serials 4, 7 and 9, asking for 7 gives
    // only 9. The next `Register` may invalidate it.
    return {std::ranges::upper_bound(all, serial, {}, &Registration::serial), all.end()};
}

bool Scene::Matches(const Component& component, Inactive inactive) {
    return inactive == Inactive::Include || component.Object().IsActive();
}

Ref<SceneObject> Scene::FindObject(const std::function<bool(const SceneObject&)>& matches) {
    std::vector<SceneObject*> all;
    Root().CollectTree(all);
    // Starts at the second entry, because the first is the root, which is no object of the game.
    const auto found = std::find_if(all.begin() + 1, all.end(),
                                    [&](const SceneObject* object) { return object->IsActive() && matches(*object); });
    return found == all.end() ? nullptr : *found;
}

Ref<SceneObject> Scene::FindNamed(std::string_view name) {
    return FindObject([&](const SceneObject& object) { return object.Name() == name; });
}

Ref<SceneObject> Scene::FindTagged(std::string_view tag) {
    return FindObject([&](const SceneObject& object) { return object.Tag() == tag; });
}

int Scene::ObjectCount() {
    std::vector<SceneObject*> all;
    Root().CollectTree(all);
    return static_cast<int>(all.size()) - 1;
}

void Scene::RunStartHooks() {
    // A start hook may bring more behaviours to life; they start in this frame too.
    for (bool hasStartedAny = true; hasStartedAny;) {
        hasStartedAny = false;
        for (const Ref<Behaviour>& behaviour : std::vector(Every<Behaviour>())) {
            if (!behaviour || behaviour->_hasStarted || !behaviour->IsRunning())
                continue;
            // Marked before the hook runs, so a hook that throws is not tried again. The outer
            // loop ends after a pass that starts nothing.
            hasStartedAny = behaviour->_hasStarted = true;
            Log::Guarded([&] { behaviour->OnStart(); });
        }
    }
}

void Scene::RunOnStarted(void (Behaviour::*hook)()) {
    for (const Ref<Behaviour>& behaviour : std::vector(Every<Behaviour>())) {
        // Tested at its turn, so a behaviour that an earlier hook destroyed or disabled is passed
        // over.
        if (Behaviour* target = behaviour.Get(); target && target->_hasStarted && target->IsRunning())
            Log::Guarded([&] { (target->*hook)(); });
    }
}

void Scene::RunFixedUpdates() {
    RunOnStarted(&Behaviour::OnFixedUpdate);
}

void Scene::RunUpdates() {
    RunOnStarted(&Behaviour::OnUpdate);
}

void Scene::RunLateUpdates() {
    RunOnStarted(&Behaviour::OnLateUpdate);
}

void Scene::NotifyPause(bool isPaused) {
    NotifyActive([=](Behaviour& behaviour) { behaviour.OnApplicationPause(isPaused); });
}

void Scene::NotifyFocus(bool hasFocus) {
    NotifyActive([=](Behaviour& behaviour) { behaviour.OnApplicationFocus(hasFocus); });
}

void Scene::NotifyQuit() {
    NotifyActive([](Behaviour& behaviour) { behaviour.OnApplicationQuit(); });
}

void Scene::Bury(std::shared_ptr<void> destroyed) {
    graveyard.push_back(std::move(destroyed));
}

void Scene::FreeDestroyed() {
    if (graveyard.empty())
        return;
    // Erasing keeps the order of serials, and searches resume by serial rather than by index, so
    // they miss nothing.
    std::erase_if(registrations<Registration>, [](const Registration& entry) { return !entry.component; });
    // The list is emptied before its contents are freed, so anything a destructor buries lands in
    // a fresh list and waits for the next call.
    std::exchange(graveyard, {}).clear();
}

void Scene::Clear() {
    // The count is read afresh each time, so objects that a destroy hook adds at the top are
    // destroyed too.
    while (Root().ChildCount() > 0)
        Root().Child(Root().ChildCount() - 1).Destroy();
}

} // namespace Engine
