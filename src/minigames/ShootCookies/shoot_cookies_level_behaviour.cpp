/*
 * Lets the judge's controller end the level without holding a reference to it, by looking it up in
 * the scene.
 */
#include "minigames/ShootCookies/shoot_cookies_level_behaviour.hpp"

namespace Game::Minigames::ShootCookies::Scripts::Behaviours {

void ShootCookiesLevelBehaviour::LevelComplete(bool isSuccess, float delayTime) {
    if (const Ref<LevelBehaviour> level = Scene::Find<LevelBehaviour>())
        level->Complete(isSuccess, delayTime);
}

} // namespace Game::Minigames::ShootCookies::Scripts::Behaviours
