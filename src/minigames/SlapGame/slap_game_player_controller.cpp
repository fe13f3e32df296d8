/*
 * Runs the throwing game as a chain of timed routines. A looping sequence sweeps the crosshair,
 * and its update callback keeps a flag for being near the target. A tap reads that flag, counts a
 * hit or a miss and subscribes the matching handler to the tile's landing. A hit goes on to the
 * prize choice and a miss to the man's slap; both end in OnTurnOver, which starts the next throw
 * or closes the series. Input opens some time after the sweep starts and closes at the tap, so
 * turns don't overlap.
 */
#include "minigames/SlapGame/slap_game_player_controller.hpp"

#include "game/input/haptic_controller.hpp"
#include "game/input/input_controller.hpp"
#include "game/tutorials/tutorial_controller.hpp"
#include "game/ui/in_game_panel.hpp"
#include "minigames/SlapGame/slap_game_level_behaviour.hpp"

namespace Game::Minigames::SlapMiniGame::Scripts {
namespace {

/// Metres above the ground at which the crosshair and the target lie.
constexpr float AimHeight = 0.04f;
/// Seconds of each leg of the sweep.
constexpr float LegSeconds = 1;
constexpr float InputDelaySeconds = 2;
constexpr float HandOutSeconds = 0.1f;
constexpr float HandBackSeconds = 0.5f;
constexpr float PrizeDelaySeconds = 2;
constexpr float SlapLandsSeconds = 0.05f;
constexpr float ManSlapWindUpSeconds = 2;
constexpr float ManSlapLandsSeconds = 0.1f;
constexpr float FlashSeconds = 1;
/// From a slap or a pay-out to the man's return to idle, and from there to the next throw.
constexpr float SettleSeconds = 1;
constexpr float SlapUIDelaySeconds = 0.5f;
const Rgba OnTargetColor{0, 1, 0};

} // namespace

void SlapGamePlayerController::OnStart() {
    // Has to come before StartCrossHairMovement, which plays the sequence that is built here and
    // left paused.
    CrossHairSeqSetup();
    _manInSuit = Scene::Find<ManInSuitBehaviour>();
    _handStartPos = _throwHand->Position();
    _camController = Object().Get<SlapGameCamController>();
    StartCrossHairMovement();
    _prizeSelection = Scene::Find<SlapGamePrizeSelection>();
    TutorialController::Instance()->Play(TutorialType::Tap, {}, "Tap when its green", 1);
    Run(TakeUpSlapUI());
}

Routine SlapGamePlayerController::TakeUpSlapUI() {
    co_await RealSeconds(SlapUIDelaySeconds);
    // Without an active panel at this moment the reference stays empty, and FeedbackUI looks again
    // when the display is needed.
    if (const Ref<InGamePanel> panel = InGamePanel::Active())
        _slapGameUIController = panel->Slots().SlapUI.As<SlapGameUIController>();
    _camController->SwitchToThrowCam();
}

// Looks the display up on demand and keeps it once found. The result can still be empty, so
// callers have to test it.
Ref<SlapGameUIController> SlapGamePlayerController::FeedbackUI() {
    // The panel may have opened late; it keeps its display whether it is open or not.
    if (!_slapGameUIController && Nav::Panel())
        if (const Ref<InGamePanel> panel = InGamePanel::Find())
            _slapGameUIController = panel->Slots().SlapUI.As<SlapGameUIController>();
    return _slapGameUIController;
}

void SlapGamePlayerController::OnDisable() {
    // The level may be left while the tile is in flight, with either handler still waiting.
    _throwTile->TileHit.Remove(this, &SlapGamePlayerController::FlipTile);
    _throwTile->TileHit.Remove(this, &SlapGamePlayerController::ShakeTile);
    DisableInput();
    // Whichever way the level is left, it leaves nothing on the panel.
    if (const Ref<SlapGameUIController> ui = FeedbackUI())
        ui->Clear();
}

void SlapGamePlayerController::CrossHairSeqSetup() {
    _crossHairStartColor = _crossHair->Color();
    const float range = _targetMoveRange;
    const int factor = _targetPosFactor;
    std::vector<Vec3> points;
    // Lays out a zigzag that jumps from side to side in x while z climbs evenly. With a range of 1
    // and a factor of 2 the (x, z) points are (-1, -1), (1, -0.5), (-1, 0), (1, 0.5) and (-1, 1).
    // The factor has to be at least 1, since the step is the range divided by it.
    for (int index = -factor; index <= factor; ++index)
        points.push_back({std::abs(index) % 2 == 1 ? range : -range, AimHeight,
                          range / static_cast<float>(factor) * static_cast<float>(index)});
    const Ref<SceneObject> crossHair = _crossHair->Object();
    crossHair->SetPosition(points.front());

    std::vector<std::size_t> legs;
    for (std::size_t point = 1; point < points.size(); ++point)
        legs.push_back(point);
    // Walks back to the first point, so that a loop ends where the next begins. Five points give
    // legs to 1, 2, 3, 4 and then 3, 2, 1, 0: eight legs, or 8 seconds. The index drops inside the
    // test, so the body still sees 0 but never a wrapped unsigned value.
    for (std::size_t point = points.size() - 1; point-- > 0;)
        legs.push_back(point);
    crossHairMoveSeq = Tween::Sequence(this);
    for (const std::size_t point : legs) {
        crossHairMoveSeq.Append(Tween::MoveX(crossHair, points[point].x, LegSeconds).Ease(Ease::InOutSine));
        // Joined, not appended, so z moves along with x and a leg takes one second instead of two.
        // Without a wired curve z moves at an even speed.
        crossHairMoveSeq.Join(Tween::MoveZ(crossHair, points[point].z, LegSeconds)
                                  .Ease(_crossHairAnim ? _crossHairAnim : [](float share) { return share; }));
    }
    // The check hangs on the sequence, so the flag and the colour hold their last state once the
    // sweep is paused.
    crossHairMoveSeq.Loops(Tween::Forever).OnUpdate(this, &SlapGamePlayerController::CheckCrossHairOnTarget).Pause();
}

// Acts only when the threshold is crossed, so the colour is set once on the way in and once on the
// way out. A distance equal to the threshold counts as off target.
void SlapGamePlayerController::CheckCrossHairOnTarget() {
    const bool isClose =
        glm::distance(_crossHair->Object().Position(), _targetIndicator->Position()) < _onTargetThreshold;
    if (isClose && !_isCrossHairOnTarget) {
        _isCrossHairOnTarget = true;
        _crossHair->SetColor(OnTargetColor);
    } else if (!isClose && _isCrossHairOnTarget) {
        _crossHair->SetColor(_crossHairStartColor);
        _isCrossHairOnTarget = false;
    }
}

// Places the target a whole number of steps from the centre on both axes. With a range of 1 and a
// factor of 2 the step is 0.5, so an `across` of -1 gives x = -0.5. The sweep's points use the
// same step in z, so the target shares a row with one of them.
void SlapGamePlayerController::PlaceTargetRandom() {
    const int factor = _targetPosFactor;
    const float step = _targetMoveRange / static_cast<float>(factor);
    const int across = Random().Int(-factor, factor);
    const int along = Random().Int(-factor, factor);
    _targetIndicator->SetPosition({step * static_cast<float>(across), AimHeight, step * static_cast<float>(along)});
}

void SlapGamePlayerController::SetCrossHairShown(bool isShown) {
    _crossHair->Object().SetActive(isShown);
    _targetIndicator->SetActive(isShown);
}

void SlapGamePlayerController::StartCrossHairMovement() {
    PlaceTargetRandom();
    SetCrossHairShown(true);
    // Goes on from where the last tap paused it; nothing rewinds the sweep between throws.
    crossHairMoveSeq.Play();
    Run(EnableInputSoon());
}

Routine SlapGamePlayerController::EnableInputSoon() {
    co_await RealSeconds(InputDelaySeconds);
    EnableInput();
}

void SlapGamePlayerController::EnableInput() {
    // Removing first leaves a single subscription however often this runs, so one tap can't throw
    // twice.
    DisableInput();
    InputController::PointerDown.Add(this, &SlapGamePlayerController::OnPointerDown);
}

void SlapGamePlayerController::DisableInput() {
    InputController::PointerDown.Remove(this, &SlapGamePlayerController::OnPointerDown);
}

void SlapGamePlayerController::OnPointerDown(Vec2 /*position*/) {
    TutorialController::Instance()->StopActiveTutorial();
    // Closed until the next sweep has run for its delay, so a second tap during the throw isn't
    // counted.
    DisableInput();
    crossHairMoveSeq.Pause();
    SetCrossHairShown(false);
    // The sweep is already paused, so this is the point that was tapped. Throw waits for the hand
    // before it lets the tile go, which leaves time to add the landing handler below.
    Run(Throw(_crossHair->Object().Position()));
    if (_isCrossHairOnTarget) {
        _throwTile->TileHit.Add(this, &SlapGamePlayerController::FlipTile);
        ++_winCount;
    } else {
        _throwTile->TileHit.Add(this, &SlapGamePlayerController::ShakeTile);
        ++_loseCount;
    }
}

Routine SlapGamePlayerController::Throw(Vec3 target) {
    // The tile leaves only once the hand is fully out. The hand's way back isn't awaited and
    // overlaps the flight.
    co_await Tween::Move(_throwHand, _handThrowTransform->Position(), HandOutSeconds).Ease(Ease::Flash);
    _throwTile->ThrowToTarget(target);
    Tween::Move(_throwHand, _handStartPos, HandBackSeconds);
}

void SlapGamePlayerController::FlipTile() {
    // A handler left on would also answer the next landing, so a later miss would flip the tile as
    // well.
    _throwTile->TileHit.Remove(this, &SlapGamePlayerController::FlipTile);
    _flipTile->FlipTile();
    _camController->SwitchToSlapCam();
    Run(OfferPrize());
}

Routine SlapGamePlayerController::OfferPrize() {
    co_await RealSeconds(PrizeDelaySeconds);
    TutorialController::Instance()->Play(TutorialType::Tap, {}, "Select your prize", 1);
    _prizeSelection->ActivateSelection();
    _prizeSelection->PrizeSelected.Add(this, &SlapGamePlayerController::OnPrizeSelected);
}

void SlapGamePlayerController::OnPrizeSelected(PrizeType prize) {
    _prizeSelection->PrizeSelected.Remove(this, &SlapGamePlayerController::OnPrizeSelected);
    prize == PrizeType::Slap ? SlapTheManInSuit() : TakeMoney();
}

void SlapGamePlayerController::SlapTheManInSuit() {
    TutorialController::Instance()->StopActiveTutorial();
    _slapHandAnimator->SetTrigger(_slap);
    Run(TakeTurnOfMan(true));
}

void SlapGamePlayerController::TakeMoney() {
    TutorialController::Instance()->StopActiveTutorial();
    _manInSuit->GiveMoney();
    Run(TakeTurnOfMan(false));
}

// Both prizes take the same time: 0.05 + 0.95 seconds after a slap, or 1 second after a pay-out,
// until the man returns to idle. One more second then ends the turn.
Routine SlapGamePlayerController::TakeTurnOfMan(bool isSlapped) {
    if (isSlapped) {
        co_await RealSeconds(SlapLandsSeconds);
        HapticController::Instance()->StartHardHaptic();
        // The tap has already counted this throw, so the question takes it into account.
        _manInSuit->GetSlapped(IsSeriesOver());
        co_await RealSeconds(SettleSeconds - SlapLandsSeconds);
    } else {
        co_await RealSeconds(SettleSeconds);
    }
    _manInSuit->ReturnToIdle();
    co_await RealSeconds(SettleSeconds);
    OnTurnOver();
}

void SlapGamePlayerController::ShakeTile() {
    // Taken off for the same reason as in FlipTile: a later hit would otherwise shake the tile and
    // earn a slap too.
    _throwTile->TileHit.Remove(this, &SlapGamePlayerController::ShakeTile);
    _flipTile->ShakeTile();
    GetSlappedSeq();
}

void SlapGamePlayerController::GetSlappedSeq() {
    _camController->SwitchToSlapCam();
    _manInSuit->SlapHandSteady();
    Run(GetSlapped());
}

// The man slaps at 2 seconds; the flash, the haptic and the camera's knock follow together at 2.1.
// He returns to idle at 3 and the turn ends at 4.
Routine SlapGamePlayerController::GetSlapped() {
    co_await RealSeconds(ManSlapWindUpSeconds);
    _manInSuit->Slap();
    co_await RealSeconds(ManSlapLandsSeconds);
    if (const Ref<SlapGameUIController> ui = FeedbackUI()) {
        ui->UpdateFeedBackUIAlpha(1);
        // Fades from full to nothing in one second, so the flash is gone before the turn ends.
        Tween::Value(ui, 1.0f, 0.0f, FlashSeconds, [ui](float alpha) { ui->UpdateFeedBackUIAlpha(alpha); });
    }
    HapticController::Instance()->StartHardHaptic();
    _camController->SlapCamShake();
    co_await RealSeconds(SettleSeconds - ManSlapLandsSeconds);
    _manInSuit->ReturnToIdle();
    co_await RealSeconds(SettleSeconds);
    OnTurnOver();
}

void SlapGamePlayerController::OnTurnOver() {
    if (!IsSeriesOver())
        return SetThrowState();
    // Blanks the flash before the level ends or the second chance panel opens.
    if (const Ref<SlapGameUIController> ui = FeedbackUI())
        ui->UpdateFeedBackUIAlpha(0);
    // One hit and one miss still win. Only a series without a hit gets to RetryComplete, which can
    // lead back here through ResetGame.
    if (_winCount > 0)
        SlapGameLevelBehaviour::LevelComplete(true, 0);
    else
        Object().GetInParents<SlapGameLevelBehaviour>()->RetryComplete();
}

// Readies the next throw and leaves the counters alone, so the series carries on.
void SlapGamePlayerController::SetThrowState() {
    _flipTile->ResetPosition();
    _throwTile->ResetPosition();
    _camController->SwitchToThrowCam();
    StartCrossHairMovement();
}

void SlapGamePlayerController::ResetGame() {
    // Cleared before the new sweep starts, or the lost series' misses would count towards the new
    // one.
    _winCount = 0;
    _loseCount = 0;
    SetThrowState();
}

} // namespace Game::Minigames::SlapMiniGame::Scripts
