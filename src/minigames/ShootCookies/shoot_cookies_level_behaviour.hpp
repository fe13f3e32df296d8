#pragma once

#include "game/flow/level_behaviour.hpp"

namespace Game::Minigames::ShootCookies::Scripts::Behaviours {

/// The judge's level: it ends when the queue has been judged.
class ShootCookiesLevelBehaviour : public LevelBehaviour {
public:
    /// Completes whatever level is in the scene; does nothing when there is none.
    static void LevelComplete(bool isSuccess, float delayTime);
};

} // namespace Game::Minigames::ShootCookies::Scripts::Behaviours
