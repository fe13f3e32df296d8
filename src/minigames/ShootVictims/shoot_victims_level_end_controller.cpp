/*
 * Keeps the number of living runners and ends the level when the finished ones reach it. The
 * number is taken at start from the runners' group and falls by one with each new death that the
 * projectile event reports.
 */
#include "minigames/ShootVictims/shoot_victims_level_end_controller.hpp"

#include "game/main_game/projectile.hpp"
#include "minigames/ShootVictims/shoot_victims_enemy_controller.hpp"
#include "minigames/ShootVictims/shoot_victims_finish_line_behaviour.hpp"
#include "minigames/ShootVictims/shoot_victims_projectile_controller.hpp"

namespace Game::Minigames::ShootVictims::Controller {

void ShootVictimsLevelEndController::OnStart() {
    _currentAliveEnemyCount =
        static_cast<int>(_enemyGroupParent->GetAllInChildren<ShootVictimsEnemyController>().size());
}

void ShootVictimsLevelEndController::OnEnable() {
    Projectile::OnCharacterDead.Add(this, &ShootVictimsLevelEndController::OnCharacterDead);
}

void ShootVictimsLevelEndController::OnDisable() {
    Projectile::OnCharacterDead.Remove(this, &ShootVictimsLevelEndController::OnCharacterDead);
}

void ShootVictimsLevelEndController::OnCharacterDead(Ref<CharController> runner) {
    const Ref<ShootVictimsEnemyController> victim = runner.As<ShootVictimsEnemyController>();
    // A repeated death, or one reported for a runner already over the line, must not lower the
    // count: with 5 living and 4 finished, it would win the level while one runner is still on the
    // mat.
    if (!victim || std::ranges::find(_deadEnemies, runner) != _deadEnemies.end() ||
        _shootVictimsFinishLineBehaviour->HasFinished(*victim))
        return;
    _deadEnemies.push_back(runner);
    --_currentAliveEnemyCount;
    CheckLevelEnd();
    _shootVictimsProjectileController->ForgetVictim(*victim);
}

void ShootVictimsLevelEndController::CheckLevelEnd() {
    // Holds as well when nobody is left, 0 against 0, so shooting the whole crowd also wins.
    if (_shootVictimsFinishLineBehaviour->FinishedEnemiesCount() >= _currentAliveEnemyCount)
        FinishLevel();
}

void ShootVictimsLevelEndController::FinishLevel() {
    if (std::exchange(_isLevelFinished, true))
        return;
    _levelBehaviour->Complete(true, WinDelaySeconds);
    _crosshair->SetActive(false);
    _watcher->SetActive(false);
}

} // namespace Game::Minigames::ShootVictims::Controller
