/*
 * Takes one level at a time from its key to its reward. Initialize picks a template, builds it and
 * starts play; the level's Completed event then leads through EndGame to the reward panel, and
 * collecting the reward raises GameEnded. GameController answers that by calling Dispose and,
 * later, Initialize again. The choice of level rests on counters in PlayerData, so these must be
 * up to date before GameEnded is raised.
 */
#include "game/flow/in_game_controller.hpp"

#include "game/flow/game_config.hpp"
#include "game/flow/player_data.hpp"
#include "game/input/haptic_controller.hpp"
#include "game/main_game/timer_controller.hpp"
#include "game/tutorials/tutorial_controller.hpp"
#include "game/ui/panel_requests.hpp"

namespace Game::Scripts::Controllers {

using Plugins::KeshStats::PlayerStats;

void InGameController::Initialize(Action callback) {
    const PlayerData& player = PlayerData::Instance();
    _loadedLevelTemplate = GetLevelToLoad(player.PlayerLevel(), player.PlayedGuardLevel());
    // The handle is set inside the build function, not afterwards, so that hooks which run during
    // instantiation can already ask for CurrentLevel.
    Scene::Instantiate([this](SceneObject& root) {
        _loadedLevelTemplate(root);
        _currentLevel = root.Get<LevelBehaviour>();
    });
    _currentLevel->Initialize({this, [this, callback] {
                                   Nav::Panel()->ChangePanel(GameContentTypes::InGamePanel);
                                   StartGame();
                                   callback();
                               }});
}

// Built on first use and then kept, so a remote order that changes later has no effect on this
// instance. The ordinary selector is set last and tested first: if it is there, the guard selector
// is too.
void InGameController::BuildSelectors() {
    if (_levelController)
        return;
    const GameConfig& config = GameConfig::Instance();
    _guardLevelController =
        DefaultLevelController ? Selector{_guardLevelList} : Selector{config.SequentialGuardGameOrder.Value()};
    _levelController = DefaultLevelController ? Selector{_levelList} : Selector{config.SequentialGameOrder.Value()};
}

Template InGameController::GetLevelToLoad(int playerLevel, int playedGuardLevel) {
    BuildSelectors();
    const bool isOnGuardLevel = PlayerData::Instance().IsOnGuardLevel();
    Selector& selector = isOnGuardLevel ? *_guardLevelController : *_levelController;
    // Ordinary levels leave out the guard levels played so far. Player level 5 with 2 guard levels
    // played gives 4, the fourth key. Finishing a guard level raises both numbers, and 6 - 3 + 1
    // is 4 again, so the ordinary order resumes where it stopped.
    const int count = isOnGuardLevel ? playedGuardLevel : playerLevel - playedGuardLevel + 1;
    // Tries each place in the list once, starting from the chosen one. An empty list skips the
    // loop, and with it the modulo by zero, and ends at the main game.
    for (int skipped = 0; skipped < selector.Count(); ++skipped) {
        const std::string key = selector.GetNextLevel(count % selector.Count() + skipped);
        if (Template level = GetLevelByName(key))
            return level;
        Log::Error(fmt::format("There is no level with the key \"{}\".", key));
    }
    return GetLevelByName("MainGame");
}

Template InGameController::GetLevelByName(const std::string& name) const {
    const Template build = SequentialLevelController::LoadLevelTemplate(name);
    // Must be tested before wrapping, because the lambda below would make even a missing level
    // look like a usable template.
    if (!build)
        return {};
    return [build, name](SceneObject& root) {
        root.SetName("Level_" + name);
        build(root);
    };
}

void InGameController::Dispose(Action callback) {
    if (_currentLevel)
        _currentLevel->Object().Destroy();
    Log::Info("dispose");
    TutorialController::Instance()->CancelActiveTutorial();
    HapticController::Instance()->StopAllPatterns();
    *TimerController::Timer = false;
    // The time scale is global and would otherwise carry over into the next level.
    Time::SetScale(1);
    // Destruction may not be over yet, so the callback waits until the handle turns empty. The
    // lambda holds its own copy, which a new level in _currentLevel cannot change.
    if (callback)
        CoroutineController::DoAfterCondition([level = _currentLevel] { return !level; }, callback);
}

void InGameController::StartGame() {
    // A level left through a second chance never raises Completed, so its subscription is still
    // there. Removing first keeps it at one, and the reward panel from being started twice.
    LevelBehaviour::Completed.Remove(this, &InGameController::OnLevelCompleted);
    LevelBehaviour::Completed.Add(this, &InGameController::OnLevelCompleted);
    GameStarted.Raise();
}

void InGameController::OnLevelCompleted(bool isSuccess) {
    EndGame(isSuccess);
    TutorialController::Instance()->StopActiveTutorial();
}

void InGameController::EndGame(bool success) {
    // Later results of the same level find no listener, so one level leads to one reward.
    LevelBehaviour::Completed.Remove(this, &InGameController::OnLevelCompleted);
    CoroutineController::StartCoroutine(this, ShowRewardPanel(success));
}

Routine InGameController::ShowRewardPanel(bool success) {
    constexpr int LeastReward = 100;
    constexpr int MostReward = 199;
    // The reward is stored with the step to the next level and never before it: stored alone, it would be paid again
    // when a kill made the level play again.
    PlayerStats::HoldWrites();
    co_await GameSeconds(1);
    Log::Info("GameoverPanel");
    // The upper bound is exclusive, so the 1 is added to let 199 come up.
    const int reward = Random().Int(LeastReward, MostReward + 1);
    Nav::Panel()->ChangePanel(GameOverPanelParams{success, reward, {this, &InGameController::OnRewardCollected}});
}

void InGameController::OnRewardCollected() {
    PlayerData& player = PlayerData::Instance();
    // Counted before the event below, whose listeners go on to the next level and read these
    // values.
    if (player.IsOnGuardLevel()) {
        player.SetPlayedGuardLevel(SaturatingSum(player.PlayedGuardLevel(), 1));
        player.SetIsOnGuardLevel(false);
    }
    // A lost level advances too.
    GameEnded.Raise(true);
}

void InGameController::ReloadCurrentLevel() {
    Log::Info("ReloadCurrentLevel");
    GameReload.Raise();
}

} // namespace Game::Scripts::Controllers
