#pragma once

#include "engine/animation/animator.hpp"
#include "game/game.hpp"

namespace Game::Minigames::MarbleGame::Scripts::Controllers {

/// Sits on the opponent's animated model and passes on the flick of its throw clip.
class AnimationEvents : public Behaviour {
public:
    /// The clip event that calls `Toss`.
    static constexpr std::string_view TossEvent = "Toss";

    /// The opponent's hand has flicked its marble.
    static inline Event<> Tossed;

    void Toss() { Tossed.Raise(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnClipEvent(std::string_view name);
};

} // namespace Game::Minigames::MarbleGame::Scripts::Controllers
