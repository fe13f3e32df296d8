/*
 * Puts off the golden cookie offer for OfferDelaySeconds, on a wait tied to the level behaviour,
 * then opens its panel with both answers.
 */
#include "minigames/CookieGame/cookie_game_level_behaviour.hpp"

#include "game/ui/panel_requests.hpp"

namespace Game::Minigames::CookieGame::Scripts {

void CookieGameLevelBehaviour::OpenGoldenCookieRewardedPanel(Action adWatched, Action declined) {
    CoroutineController::DoAfterGivenTime(
        OfferDelaySeconds,
        {this, [adWatched, declined] { Nav::Panel()->ChangePanel(GoldenCookiePanelParams{adWatched, declined}); }});
}

} // namespace Game::Minigames::CookieGame::Scripts
