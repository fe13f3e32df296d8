/*
 * Mirrors the controller's tracked keys in a list. A component made on demand subscribes to the
 * start and finish events, adding a key on the one and removing it on the other.
 */
#include "core/coroutine_worker.hpp"

#include "core/coroutine_controller.hpp"
#include "engine/scene/scene.hpp"

using namespace Engine;

namespace ZephyrCoroutine {

CoroutineWorker& CoroutineWorker::Instance() {
    static Ref<CoroutineWorker> instance;
    if (!instance)
        instance = Scene::Create("_CoroutineWorker").Add<CoroutineWorker>();
    return *instance;
}

void CoroutineWorker::OnCreate() {
    CoroutineController::CoroutineStarted.Add(this, &CoroutineWorker::OnCoroutineStarted);
    CoroutineController::CoroutineFinished.Add(this, &CoroutineWorker::OnCoroutineFinished);
}

void CoroutineWorker::OnCoroutineStarted(const ZepCoroutine& coroutine) {
    ActiveCoroutines.push_back(coroutine.Key);
}

void CoroutineWorker::OnCoroutineFinished(const ZepCoroutine& coroutine, bool /*isStopped*/) {
    // A routine that started before this component subscribed has no entry, so a missing key is
    // passed over.
    if (const auto key = std::ranges::find(ActiveCoroutines, coroutine.Key); key != ActiveCoroutines.end())
        ActiveCoroutines.erase(key);
}

} // namespace ZephyrCoroutine
