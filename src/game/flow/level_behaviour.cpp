/*
 * Starts a level and settles its result once. A win, or a loss without a second chance, raises
 * Completed and so reaches the reward panel. The second chance and LevelCompleteNew skip that
 * event and go straight to GameController::GameEnd. The _hasEnded flag guards both ways in, so
 * whichever comes first shuts out the other.
 */
#include "game/flow/level_behaviour.hpp"

#include "game/flow/confetti_behaviour.hpp"
#include "game/flow/game_controller.hpp"
#include "game/flow/player_data.hpp"
#include "game/ui/panel_requests.hpp"
#include "services/ads/zep_ad_controller.hpp"

namespace Game::Scripts::Behaviours {

void LevelBehaviour::Initialize(Action onInitialized) {
    *GameController::GameOver = false;
    Started.Raise();
    Environment::Current().SetSky(_skybox);
    // Starts play, so the outcome flag and the sky are set before it.
    onInitialized();
    ZephyrAd::ZepAdController::Instance()->StartBanner();
    CameraDirector::Main()->defaultBlendStyle = _defaultBlendStyle;
    CameraDirector::Main()->blendSeconds = _blendSeconds;
}

void LevelBehaviour::Complete(bool isSuccess, float delayTime) {
    if (std::exchange(_hasEnded, true))
        return;
    if (isSuccess) {
        Run(Celebrate(delayTime));
        return;
    }
    PlayerData& player = PlayerData::Instance();
    // Decided now and not after the delay, so it goes by the level that was lost.
    const bool isPlain = player.SecondChanceUsed() || IsCookieGame() || IsRedLightGreenLight();
    // Makes offers alternate: a first loss finds false, is offered a chance and stores true; the
    // next finds true, ends plainly and stores false. A loss in the cookie or the main game also
    // stores false.
    player.SetSecondChanceUsed(!isPlain);
    CoroutineController::DoAfterGivenTime(
        delayTime, {this, [=, this] { isPlain ? InvokeCompleted(false) : OfferSecondChance(); }});
}

Routine LevelBehaviour::Celebrate(float delayTime) {
    co_await GameSeconds(delayTime);
    ConfettiBehaviour::Launch();
    co_await RealSeconds(delayTime);
    InvokeCompleted(true);
}

// Neither answer pays a reward. Declining moves on to the next level, and accepting replays this
// one.
void LevelBehaviour::OfferSecondChance() {
    Nav::Panel()->ChangePanel(
        SecondChancePanelParams{{this, &LevelBehaviour::RetryLevel}, {this, &LevelBehaviour::NextLevel}});
}

void LevelBehaviour::NextLevel() {
    GameController::Instance()->GameEnd(true);
}

void LevelBehaviour::RetryLevel() {
    GameController::Instance()->GameEnd(false);
}

// Does nothing when the scene has no level or its result already stands.
void LevelBehaviour::LevelCompleteNew(bool success) {
    const Ref<LevelBehaviour> level = Scene::Find<LevelBehaviour>();
    if (level && !std::exchange(level->_hasEnded, true))
        success ? level->NextLevel() : level->RetryLevel();
}

bool LevelBehaviour::IsCurrent(LevelKind kind) {
    const Ref<LevelBehaviour> level = Scene::Find<LevelBehaviour>();
    return level && level->Kind() == kind;
}

} // namespace Game::Scripts::Behaviours
