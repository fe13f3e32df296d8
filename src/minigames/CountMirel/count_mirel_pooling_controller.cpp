/*
 * Lends runners from a list of inactive ones and makes more when the list is empty. GetCharacter
 * takes a runner off the list, wakes it, announces it and starts its new life; DeathCharacter
 * announces the loss, stops its tweens, and puts it back asleep under the pool. A runner is in the
 * list only while it is spare, and that is how Holds recognises a second return.
 */
#include "minigames/CountMirel/count_mirel_pooling_controller.hpp"

#include "minigames/CountMirel/count_mirel_player_behaviour.hpp"

namespace Game::Minigames::CountMirel::Scripts::Controllers {

using Behaviours::CountMirelPlayerBehaviour;

void CountMirelPoolingController::Initialize() {
    _poolList.clear();
    for (int index = 0; index < _startPoolNumber; ++index)
        InstantiateChar();
}

SceneObject& CountMirelPoolingController::InstantiateChar() {
    SceneObject& character = Scene::Instantiate(_spawnTemplate);
    character.SetParent(Object(), Keep::WorldPose);
    character.SetActive(false);
    Keep(character);
    return character;
}

SceneObject& CountMirelPoolingController::GetCharacter() {
    if (_poolList.empty()) {
        // At least one is made even if the configured number is 0 or less, since GetPoolChar reads
        // the front of the list without a check.
        for (int index = 0; index < std::max(_insertPoolNumber, 1); ++index)
            InstantiateChar();
    }
    SceneObject& character = GetPoolChar();
    // Listeners run before Initialize, so they see an active runner that still has the life number
    // and trigger flag of its previous life.
    CharacterAdded.Raise(character);
    character.Get<CountMirelPlayerBehaviour>()->Initialize(*this);
    return character;
}

SceneObject& CountMirelPoolingController::GetPoolChar() {
    SceneObject& character = *_poolList.front();
    // Taken from the front while Keep adds at the back, so the runner that came back last is lent
    // out last.
    _poolList.erase(_poolList.begin());
    character.SetActive(true);
    return character;
}

void CountMirelPoolingController::DeathCharacter(SceneObject& character) {
    if (Holds(character))
        return;
    // Raised before the runner is moved or switched off, so listeners still find it in its place
    // in the crowd.
    CharacterRemoved.Raise(character);
    // Whatever was still moving it belonged to its last life.
    Tween::KillUnder(character);
    character.SetParent(Object(), Keep::LocalPose);
    character.SetActive(false);
    Keep(character);
}

void CountMirelPoolingController::Keep(SceneObject& character) {
    if (!Holds(character))
        _poolList.emplace_back(character);
}

bool CountMirelPoolingController::Holds(const SceneObject& character) const {
    return std::ranges::any_of(_poolList, [&](const Ref<SceneObject>& pooled) { return pooled.Get() == &character; });
}

void CountMirelPoolingController::Dispose() {
    // Reaches only spare runners; those out in the crowd are not in the list.
    for (const Ref<SceneObject>& pooled : _poolList) {
        if (pooled)
            pooled->Destroy();
    }
    _poolList.clear();
}

void CountMirelPoolingController::ClearPool() {
    for (const Ref<SceneObject>& pooled : _poolList) {
        if (pooled)
            pooled->Destroy();
    }
}

} // namespace Game::Minigames::CountMirel::Scripts::Controllers
