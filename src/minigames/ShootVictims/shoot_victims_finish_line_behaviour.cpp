/*
 * Turns a runner's first living entry into a win: it flags the runner, records it, strikes it off
 * the red light's victims and has the level end checked again. The level-end controller compares
 * the size of the record with the number still alive.
 */
#include "minigames/ShootVictims/shoot_victims_finish_line_behaviour.hpp"

#include "engine/physics/collider.hpp"
#include "minigames/ShootVictims/shoot_victims_enemy_controller.hpp"
#include "minigames/ShootVictims/shoot_victims_level_end_controller.hpp"
#include "minigames/ShootVictims/shoot_victims_projectile_controller.hpp"

namespace Game::Minigames::ShootVictims {

using Controller::ShootVictimsEnemyController;

bool ShootVictimsFinishLineBehaviour::HasFinished(const ShootVictimsEnemyController& runner) const {
    return std::ranges::any_of(_finishedEnemies, [&](const auto& finished) { return finished.Get() == &runner; });
}

void ShootVictimsFinishLineBehaviour::OnTriggerEnter(Collider& other) {
    const Ref<ShootVictimsEnemyController> runner = other.Object().Get<ShootVictimsEnemyController>();
    // One that fell is counted among the dead, however it tumbles on.
    if (!runner || runner->IsDead || HasFinished(*runner))
        return;
    runner->IsWinnerCharacter = true;
    runner->SetMarkVisible(false, true);
    runner->CharFinished();
    _finishedEnemies.push_back(runner);
    _shootVictimsProjectileController->ForgetVictim(*runner);
    // Comes after the runner is recorded, since the check reads the size of that list; asked
    // earlier, the last runner home would not count.
    _shootVictimsLevelEndController->CheckLevelEnd();
}

} // namespace Game::Minigames::ShootVictims
