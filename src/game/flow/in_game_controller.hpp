#pragma once

#include "game/flow/level_behaviour.hpp"
#include "game/flow/level_controllers.hpp"

namespace Game::Scripts::Controllers {

struct InGameValues {
    std::vector<std::string> _levelList;
    std::vector<std::string> _guardLevelList;
    /// Takes the two lists above in place of the remote ones.
    bool DefaultLevelController = false;
};

/// Picks, makes and starts each level, and leads from its result to the reward panel.
class InGameController : public SingletonBehaviour<InGameController>, public Wired<InGameValues> {
public:
    static inline Event<> GameStarted;
    static inline Event<bool> GameEnded;
    static inline Event<> GameReload;

    const std::vector<std::string>& Levels() const { return _levelList; }
    const std::vector<std::string>& GuardLevels() const { return _guardLevelList; }
    /// Set before the level's hooks run. Its object is named "Level_" and the level key.
    Ref<LevelBehaviour> CurrentLevel() const { return _currentLevel; }
    const Template& LoadedLevelTemplate() const { return _loadedLevelTemplate; }

    /// Starts the next level, and then calls back.
    void Initialize(Action callback);
    /// A key without a template is passed over with an error; if no key has one, it is the main game.
    Template GetLevelToLoad(int playerLevel, int playedGuardLevel);
    /// Empty if there is no such level.
    Template GetLevelByName(const std::string& name) const;
    /// Destroys the level, and undoes what it may have left switched on.
    void Dispose(Action callback = {});

    void StartGame();
    void EndGame(bool success);
    void ReloadCurrentLevel();

private:
    using Selector = SequentialLevelController::DefaultLevelController;

    void OnAwake() override {}
    void BuildSelectors();
    void OnLevelCompleted(bool isSuccess);
    Routine ShowRewardPanel(bool success);
    void OnRewardCollected();

    std::optional<Selector> _levelController;
    std::optional<Selector> _guardLevelController;
    Ref<LevelBehaviour> _currentLevel;
    Template _loadedLevelTemplate;
};

} // namespace Game::Scripts::Controllers
