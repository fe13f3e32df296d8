#pragma once

#include "minigames/Marble/marble_controller.hpp"

namespace Game::Minigames::MarbleGame::Scripts::Behaviours {

struct MarblePlayerValues {
    Ref<Controllers::MarbleController> _marbleController;
};

/// The player's side of the turn hand-over.
class MarblePlayerController : public Behaviour, public Wired<MarblePlayerValues> {
public:
    /// The player's marble has landed: the opponent's turn.
    static inline Event<> TurnOver;

    void ActivateTurn();
    void OnTurnOver();

private:
    void OnStart() override;
};

} // namespace Game::Minigames::MarbleGame::Scripts::Behaviours
