/*
 * Moves a component between created, running and destroyed; flags record which hooks have run, so
 * a repeated call does nothing.
 */
#include "engine/scene/component.hpp"

#include "engine/log/log.hpp"
#include "engine/scene/scene_object.hpp"

#include <utility>

namespace Engine {

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    SyncRunning();
}

void Component::Remove() {
    _object->RemoveComponent(*this);
}

void Component::Create() {
    if (_isCreated || _isDying || !_object->IsActive())
        return;
    _isCreated = true;
    Log::Guarded([this] { OnCreate(); });
}

void Component::SyncRunning() {
    const bool shouldRun = _isCreated && _isEnabled && !_isDying && _object->IsActive();
    if (shouldRun == _isRunning)
        return;
    // Set before the hook, so that an enable hook which calls `SetEnabled(false)` gets its disable
    // hook from the nested call.
    _isRunning = shouldRun;
    Log::Guarded([&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::RunDestroyHook() {
    if (std::exchange(_isCreated, false))
        Log::Guarded([this] { OnDestroy(); });
}

} // namespace Engine
