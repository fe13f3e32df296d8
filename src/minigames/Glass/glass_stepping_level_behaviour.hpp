#pragma once

#include "game/flow/level_behaviour.hpp"

namespace Game::Minigames::GlassStepping::Scripts {

/// Glass stepping: cross a bridge of pane pairs, where one pane of each pair holds and the other shatters, before the
/// countdown runs out. Wrong panes cost time, not the level; the countdown's first run-out brings the level's own
/// second chance, and its second one the loss.
class GlassSteppingLevelBehaviour : public LevelBehaviour {
public:
    /// The level has ended; taps are ignored.
    bool Finished = false;

    void OnTimeEnd();
    void OnSecondChangeAdWatched();
    void OnSecondChangeAdNotWatched();

private:
    void OnCreate() override;
    void OnDisable() override;

    bool _secondChanceWatched = false;
};

} // namespace Game::Minigames::GlassStepping::Scripts
