#pragma once

#include "engine/render/text_renderer.hpp"
#include "game/game.hpp"
#include "minigames/Marble/marble_behaviour.hpp"

#include <deque>

namespace Game::Minigames::MarbleGame::Scripts::Controllers {

using Behaviours::MarbleBehaviour;
using Behaviours::MarbleOwner;

struct MarbleSideValues {
    /// What holds the opponent's marble before its throw.
    Ref<SceneObject> _otherGuyHandle;
    /// Where the marble in the hand sits.
    Ref<SceneObject> _throwPos;
    Ref<SceneObject> _hand;
    /// The hand's pose at the flick.
    Ref<SceneObject> _handTarget;
    std::vector<Ref<Renderer>> _handRenderers;
    MarbleOwner _owner = MarbleOwner::Player;
    /// The distance read-out of the top view: a line and its figure.
    Ref<SceneObject> _indicatorController;
    Ref<TextRenderer> _scoreText;
};

/// One side of the duel, and the parent of its line of marbles: puts the next marble in the hand on the side's turn,
/// throws it, and says when it has landed or when the line is empty.
class MarbleController : public Behaviour, public Wired<MarbleSideValues> {
public:
    static constexpr float LineMoveSeconds = 1;
    static constexpr float FlickSeconds = 0.15f;
    static constexpr float HideHandSeconds = 0.5f;
    static constexpr float FirstMarbleSeconds = 1;
    static constexpr float ReadOutSeconds = 0.02f;

    /// This side's marble has landed.
    Event<> Landed;
    /// A side found its line empty.
    static inline Event<> AllMarblesTossed;

    /// The marble in the hand, or the one thrown last.
    Ref<MarbleBehaviour> CurrentMarble;
    bool TurnActive = false;

    MarbleOwner Owner() const { return _owner; }
    int MarblesLeft() const { return static_cast<int>(_marbles.size()); }

    void NextMarble();
    void GetInPosition();
    void OnThrow();
    void OnMarbleLand();
    /// Puts the throw point into the hand that carries it.
    void SetTossPoint();
    /// For a marble on a fail zone: this side stops.
    void Disable(MarbleOwner owner);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    void OnTurnBegins();
    void OnHandReady();
    void OnMarbleInHand();
    void OnFlicked();
    void HideHand();
    void ShowHand(bool isShown);
    Routine ShowDistance();

    std::deque<Ref<MarbleBehaviour>> _marbles;
    Ref<SceneObject> _originalHandPos;
};

} // namespace Game::Minigames::MarbleGame::Scripts::Controllers
