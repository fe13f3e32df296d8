#pragma once

#include "engine/animation/animator.hpp"
#include "minigames/Marble/marble_controller.hpp"

namespace Game::Minigames::MarbleGame::Scripts::Controllers {

struct OtherGuyValues {
    Ref<MarbleController> _marbleController;
    /// The opponent's, with the trigger "Throw".
    Ref<Animator> _handleAnimator;
};

/// The opponent's side of the turn hand-over, and its throwing arm.
class OtherGuyController : public Behaviour, public Wired<OtherGuyValues> {
public:
    static constexpr float HintDelaySeconds = 1;

    /// The opponent's marble has landed: the player's turn.
    static inline Event<> TurnOver;

    void ActivateTurn();
    void OnTurnOver();
    void HandleAnimPlay();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void PlayHint();
};

} // namespace Game::Minigames::MarbleGame::Scripts::Controllers
