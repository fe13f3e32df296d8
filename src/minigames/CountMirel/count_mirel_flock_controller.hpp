#pragma once

#include "engine/render/text_renderer.hpp"
#include "game/flow/level_behaviour.hpp"

#include <unordered_map>

namespace Game::Minigames::CountMirel::Scripts::Controllers {

struct CountMirelFlockValues {
    /// The count over the crowd; its parent is the whole badge.
    Ref<TextRenderer> _countText;
    /// The runner that the crowd starts with.
    Ref<SceneObject> _firstCharacter;
    /// Seconds that a runner takes to reach its place in the formation.
    float _moveDuration = 0.3f;
    /// The places of the formation, by local position, in the crowd root's space; at least one.
    std::vector<Ref<SceneObject>> _spawnPositions;
    /// Lost when the last runner goes.
    Ref<LevelBehaviour> _levelBehaviour;
};

/// The crowd's roster, oldest runner first, and its formation. A child of the crowd root.
class CountMirelFlockController : public Behaviour, public Wired<CountMirelFlockValues> {
public:
    static inline Event<int> FlockCountChanged;
    static inline Event<> LevelFailed;

    static constexpr float JoinSeconds = 0.1f;
    static constexpr float RunnerScale = 1.5f;
    static constexpr float FailureDelaySeconds = 2;
    /// Game seconds between the closings-up of a crowd that is losing runners.
    static constexpr float CloseUpSeconds = 0.12f;

    void AddFlock(SceneObject& character);
    /// Nothing happens for a runner that is not in the crowd.
    void RemoveFlock(SceneObject& character);
    /// Sends every runner but the oldest to its place after the next fixed step, the newest to the first. Calls within
    /// one fixed step make one sort.
    void SortFlock();
    void OnPlayerFinished();
    /// Takes the badge away once the crowd's count no longer matters, so that it does not show under the level's end.
    void HideCount();

    const std::vector<Ref<SceneObject>>& FlockList() const { return _flockList; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowCount();
    Routine Sort();
    Routine CloseUp();
    void PlaceRunners();

    bool _isSortingEnabled = false;
    bool _isSortPending = false;
    bool _isCloseUpPending = false;
    std::vector<Ref<SceneObject>> _flockList;
    struct Placing {
        std::size_t slot = 0;
        TweenHandle move;
    };

    /// Each runner's place and its latest move there, which a sort to another place replaces. Only looked up.
    std::unordered_map<const SceneObject*, Placing> _placings;
};

} // namespace Game::Minigames::CountMirel::Scripts::Controllers
