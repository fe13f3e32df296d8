#pragma once

#include "game/flow/level_behaviour.hpp"

namespace Game::Minigames::CookieGame::Scripts {

/// Lick the cookie's back away, then trace its stamped shape with the needle in presses short enough not to crack it.
/// Its failures are never offered a second chance.
class CookieGameLevelBehaviour : public LevelBehaviour {
public:
    static constexpr float OfferDelaySeconds = 1;

    LevelKind Kind() const override { return LevelKind::CookieGame; }
    /// Offers the golden cookie a moment from now, on real time; exactly one of the two actions runs.
    void OpenGoldenCookieRewardedPanel(Action adWatched, Action declined);
};

} // namespace Game::Minigames::CookieGame::Scripts
