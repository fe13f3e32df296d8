/*
 * Drives the game's main loop. Once the services are ready, LoadMiniGame covers the screen,
 * InGameController builds and starts a level under the cover, and its end comes back to
 * OnGameEnded. That books the result, destroys the level and either loads the next one at once or
 * puts up the side choice, whose event leads to LoadMiniGame again. Stat writes held during the
 * reward are let go on this path, so its order matters for what is stored.
 */
#include "game/flow/game_controller.hpp"

#include "engine/platform/memory.hpp"
#include "engine/scene/resources.hpp"
#include "game/flow/game_config.hpp"
#include "game/flow/in_game_controller.hpp"
#include "game/flow/player_data.hpp"
#include "game/flow/zep_firebase_controller.hpp"
#include "game/ui/crossfade_behaviour.hpp"
#include "game/ui/panel_requests.hpp"
#include "services/ads/zep_ad_controller.hpp"
#include "services/analytics/zep_analytics_controller.hpp"
#include "services/gm/zep_gm.hpp"
#include "services/gm/zep_gm_controller_base.hpp"
#include "services/gm/zep_gm_player_progress.hpp"
#include "services/rate_us/zep_rate_us_controller.hpp"

namespace Game::Scripts::Controllers {

using Firebase::Initializer::ZepFirebaseController;
using Minigames::ChooseSide::Scripts::ChooseSideBehaviour;
using Plugins::KeshStats::PlayerStats;

void GameController::OnAwake() {
    PlayerStats::Initialize(PlayerData::Stats());
    ZepFirebaseController::Initialize();
    Nav::Panel()->Open(GameContentTypes::LoadingPanel);
    ZephyrGM::ZepGmControllerBase::DoAfterInitialized({this, &GameController::InitializeGame});
}

void GameController::OnDisable() {
    if (_chooseSide)
        _chooseSide->SideChose.Remove(this, &GameController::LoadMiniGame);
}

void GameController::OnApplicationPause(bool isPaused) {
    if (isPaused)
        PlayerStats::SaveDirtyStats();
}

void GameController::OnApplicationQuit() {
    PlayerStats::SaveDirtyStats();
}

void GameController::SetIsInitialized(bool isInitialized) {
    // Raises on a change only. The field already has its new value when listeners run, so a
    // listener that calls DoAfterInitialized is served at once.
    if (std::exchange(_isInitialized, isInitialized) != isInitialized)
        Initialized.Raise(isInitialized);
}

// An action waits only while the flag is false, so the next raise can carry nothing but true and
// the lambda need not look at the value.
void GameController::DoAfterInitialized(Action action) {
    if (_isInitialized)
        action();
    else
        Initialized.Once(action.OwnedBy(), [action] { action(); });
}

void GameController::InitializeGame() {
    SetIsInitialized(true);
    LoadMiniGame();
}

void GameController::LoadMiniGame() {
    // What led here, such as the side just chosen, is kept from the start of the level on.
    PlayerStats::ReleaseWrites();
    // A further choice on the same stage must not load a second level.
    if (_chooseSide)
        _chooseSide->SideChose.Remove(this, &GameController::LoadMiniGame);
    CrossfadeBehaviour::Instance()->BeginTransition({this, &GameController::StartLevelUnderCover});
    InGameController::GameStarted.Once(this, &GameController::OnGameStarted);
    InGameController::GameEnded.Add(this, &GameController::OnGameEnded);
}

// Runs once the screen is covered. The cover lifts only in the callback, which InGameController
// calls after play has started, so the building of the level stays hidden.
void GameController::StartLevelUnderCover() {
    // The last level has gone by now.
    Memory::ReturnFreed();
    InGameController::Instance()->Initialize([] { CrossfadeBehaviour::Instance()->EndTransition(); });
}

void GameController::OnGameStarted() {
    ZephyrGM::ZepGm::PlayerProgress()->StartProgress();
}

// False means that the same level is played again, as after an accepted second chance. The reward
// panel passes true even for a lost level.
void GameController::OnGameEnded(bool success) {
    // GameEnd gets here without the event, so the handler is still subscribed then. Without this
    // line the next LoadMiniGame would add it on top.
    InGameController::GameEnded.Remove(this, &GameController::OnGameEnded);
    ZephyrRateUs::ZepRateUsController::ShowRateUs();
    ZephyrAd::ZepAdController::Instance()->StartInterstitial();
    Report(success);
    if (success) {
        // Must come before IsSideChoiceDue, which counts with the raised level. The sum stops at
        // the largest int instead of overflowing.
        PlayerData::Instance().SetPlayerLevel(SaturatingSum(PlayerData::Instance().PlayerLevel(), 1));
        ZepFirebaseController::SendLevelReachedEvent();
    }
    // The reward, held since the level ended, reaches the store in the frame of the step that it pays for.
    PlayerStats::ReleaseWrites();
    InGameController::Instance()->Dispose();
    Nav::Panel()->Close();

    // A replay never leads to the side choice, since the player level has not moved.
    if (!success || !IsSideChoiceDue())
        return LoadMiniGame();
    _chooseSide = Scene::Instantiate(Resources::Load("ChooseSide/ChooseSide")).Get<ChooseSideBehaviour>();
    _chooseSide->SideChose.Add(this, &GameController::LoadMiniGame);
}

void GameController::Report(bool success) {
    if (!PlayerData::Instance().FirstLevelCompleted()) {
        ZephyrAnalytics::ZepAnalyticsController::ReportFirstLevelCompleted();
        PlayerData::Instance().SetFirstLevelCompleted(true);
    }
    // 1 stands for moving on and 0 for a replay, so a lost level whose reward was collected counts
    // as 1.
    ZephyrGM::ZepGm::PlayerProgress()->StopProgress(success ? 1 : 0);
}

// With an interval of 2, finishing level 2 raises the player level to 3, and (3 - 1) % 2 is 0, so
// the choice is due. Finishing level 3 gives (4 - 1) % 2 = 1, and it is not.
bool GameController::IsSideChoiceDue() {
    const GameConfig& config = GameConfig::Instance();
    // Read once, so that the test for zero and the division see the same number.
    const int interval = config.ChooseSideLevelInterval;
    return config.IsChooseSideEnabled && interval != 0 && (PlayerData::Instance().PlayerLevel() - 1) % interval == 0;
}

} // namespace Game::Scripts::Controllers
