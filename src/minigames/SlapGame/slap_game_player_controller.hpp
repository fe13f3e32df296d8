#pragma once

#include "engine/animation/animator.hpp"
#include "engine/render/renderer.hpp"
#include "minigames/SlapGame/flip_tile_behaviour.hpp"
#include "minigames/SlapGame/man_in_suit_behaviour.hpp"
#include "minigames/SlapGame/slap_game_cam_controller.hpp"
#include "minigames/SlapGame/slap_game_prize_selection.hpp"
#include "minigames/SlapGame/slap_game_ui_controller.hpp"
#include "minigames/SlapGame/throwing_tile_behaviour.hpp"

namespace Game::Minigames::SlapMiniGame::Scripts {

struct SlapGamePlayerValues {
    Ref<Renderer> _crossHair;
    Ref<SceneObject> _targetIndicator;
    Ref<ThrowingTileBehaviour> _throwTile;
    Ref<FlipTileBehaviour> _flipTile;
    Ref<SceneObject> _throwHand;
    /// Where the hand is when it lets go of the tile.
    Ref<SceneObject> _handThrowTransform;
    Ref<Animator> _slapHandAnimator;
    /// Throws in a series.
    int _turnCount = 2;
    /// The ease of each of the crosshair's steps along z.
    std::function<float(float)> _crossHairAnim;
    /// Metres: the half side of the square that the crosshair sweeps and the target lies on.
    float _targetMoveRange = 0.12f;
    /// The target lies on a grid of 2F by 2F steps, and the sweep takes 2F legs each way.
    int _targetPosFactor = 3;
    /// Metres between crosshair and target within which a throw hits.
    float _onTargetThreshold = 0.125f;
};

/// Runs the slap game: aim with the sweeping crosshair and tap to throw. A hit flips the tile and wins a prize, a
/// miss earns a slap; a series with a hit wins the level.
class SlapGamePlayerController : public Behaviour, public Wired<SlapGamePlayerValues> {
public:
    void CrossHairSeqSetup();
    void StartCrossHairMovement();
    void CheckCrossHairOnTarget();
    void PlaceTargetRandom();
    void OnPointerDown(Vec2 position);
    void FlipTile();
    void ShakeTile();
    void GetSlappedSeq();
    void OnPrizeSelected(PrizeType prize);
    void TakeMoney();
    void SlapTheManInSuit();
    void OnTurnOver();
    void SetThrowState();
    void EnableInput();
    void DisableInput();
    /// Starts a new series.
    void ResetGame();

    int WinCount() const { return _winCount; }
    int LoseCount() const { return _loseCount; }

private:
    static inline const ParameterId _slap{"Slap"};

    void OnStart() override;
    void OnDisable() override;
    Routine EnableInputSoon();
    Routine Throw(Vec3 target);
    Routine OfferPrize();
    Routine TakeTurnOfMan(bool isSlapped);
    Routine GetSlapped();
    Routine TakeUpSlapUI();
    bool IsSeriesOver() const { return _winCount + _loseCount >= _turnCount; }
    Ref<SlapGameUIController> FeedbackUI();
    void SetCrossHairShown(bool isShown);

    Ref<ManInSuitBehaviour> _manInSuit;
    Ref<SlapGamePrizeSelection> _prizeSelection;
    Vec3 _handStartPos;
    Ref<SlapGameCamController> _camController;
    TweenSequence crossHairMoveSeq;
    int _winCount = 0;
    int _loseCount = 0;
    bool _isCrossHairOnTarget = false;
    Rgba _crossHairStartColor;
    Ref<SlapGameUIController> _slapGameUIController;
};

} // namespace Game::Minigames::SlapMiniGame::Scripts
