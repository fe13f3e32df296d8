/*
 * Draws a fresh sideways shift for each bot below the object and adds it to the bot's local place,
 * so a set formation is loosened, not replaced.
 */
#include "minigames/ShootVictims/shoot_victims_enemy_controller.hpp"

namespace Game::Minigames::ShootVictims::Helpers {

void ShootVictimsEnemyPositionRandomizer::OnCreate() {
    for (const Ref<EnemyController>& enemy : Object().GetAllInChildren<EnemyController>()) {
        SceneObject& object = enemy->Object();
        const float shift = Random().Float(_minimumHorizontalRange, _maximumHorizontalRange);
        object.SetLocalPosition(object.LocalPosition() + Axis::Right * shift);
    }
}

} // namespace Game::Minigames::ShootVictims::Helpers
