#pragma once

#include "engine/scene/scene.hpp"
#include "game/game.hpp"

namespace Game::Minigames::CountMirel::Scripts::Controllers {

struct CountMirelPoolingValues {
    /// Builds one runner of the crowd.
    Template _spawnTemplate;
    /// Runners made when the level starts.
    int _startPoolNumber = 0;
    /// Runners made each time that the pool runs dry; at least 1.
    int _insertPoolNumber = 1;
};

/// Keeps the crowd's spare runners, inactive, as its own children, and lends them out one at a time.
class CountMirelPoolingController : public Behaviour, public Wired<CountMirelPoolingValues> {
public:
    /// With a runner that has just joined the crowd, or has just left it.
    static inline Event<SceneObject&> CharacterAdded;
    static inline Event<SceneObject&> CharacterRemoved;

    void Initialize();
    SceneObject& InstantiateChar();
    /// Makes more runners first if none is left. The runner is active and initialised, and has joined the crowd.
    SceneObject& GetCharacter();
    /// Takes a runner back. A runner that is back already is not taken again, so it leaves the crowd only once.
    void DeathCharacter(SceneObject& character);
    void Dispose();
    void ClearPool();

    bool Holds(const SceneObject& character) const;
    int PooledCount() const { return static_cast<int>(_poolList.size()); }

private:
    SceneObject& GetPoolChar();
    void Keep(SceneObject& character);

    std::vector<Ref<SceneObject>> _poolList;
};

} // namespace Game::Minigames::CountMirel::Scripts::Controllers
