/*
 * Picks the victims of a red light and keeps the list of those still to be dealt with. MarkTargets
 * fills the list from the runners still in play; the finish line and the level-end controller
 * strike runners off it, and HasVictimsLeft drops what is out of play before it answers.
 */
#include "minigames/ShootVictims/shoot_victims_projectile_controller.hpp"

#include "engine/log/log.hpp"
#include "minigames/ShootVictims/shoot_victims_enemy_controller.hpp"
#include "minigames/ShootVictims/shoot_victims_watcher_controller.hpp"

#include <fmt/format.h>

namespace Game::Minigames::ShootVictims::Controller {

void ShootVictimsProjectileController::OnEnable() {
    ShooterBase::OnEnable();
    ShootVictimsWatcherController::OnLightChanged.Add(this, &ShootVictimsProjectileController::OnLightChanged);
}

void ShootVictimsProjectileController::OnDisable() {
    ShooterBase::OnDisable();
    ShootVictimsWatcherController::OnLightChanged.Remove(this, &ShootVictimsProjectileController::OnLightChanged);
}

void ShootVictimsProjectileController::MarkTargets() {
    std::vector<Ref<ShootVictimsEnemyController>> nearby = Scene::FindAll<ShootVictimsEnemyController>();
    std::erase_if(nearby, [](const auto& runner) { return runner->IsWinnerCharacter || runner->IsDead; });
    if (_distanceIncludeCount < 0) {
        Log::Error(fmt::format("A red light cannot take {} victims: it takes none.", _distanceIncludeCount));
        _distanceIncludeCount = 0;
    }
    // Keeps the resize below from padding the list with null runners: with 2 left and a count of
    // 3, the count becomes 2.
    _distanceIncludeCount = std::min(_distanceIncludeCount, static_cast<int>(nearby.size()));
    const Vec3 origin = _distanceCheckOrigin->Position();
    // Squared distance sorts the same way as distance and spares the root. Runners equally far
    // away keep the order in which the scene returned them.
    std::ranges::stable_sort(nearby, {}, [&](const auto& runner) {
        const Vec3 offset = runner->Object().Position() - origin;
        return glm::dot(offset, offset);
    });
    nearby.resize(static_cast<std::size_t>(_distanceIncludeCount));
    for (const Ref<ShootVictimsEnemyController>& victim : nearby) {
        victim->SetMarkVisible(true);
        victim->SetIsVictim(true);
    }
    // Replaces the whole list, so victims left from an earlier light do not carry over.
    EnemiesSelectedAsVictim = std::move(nearby);
}

bool ShootVictimsProjectileController::HasVictimsLeft() {
    // A victim that is down or safe holds nobody up, even if it was never taken off the list.
    std::erase_if(EnemiesSelectedAsVictim,
                  [](const auto& victim) { return !victim || victim->IsDead || victim->IsWinnerCharacter; });
    return !EnemiesSelectedAsVictim.empty();
}

void ShootVictimsProjectileController::ForgetVictim(const ShootVictimsEnemyController& runner) {
    // A runner that was not chosen matches nothing, so callers need not ask first.
    std::erase_if(EnemiesSelectedAsVictim, [&](const auto& victim) { return victim.Get() == &runner; });
}

} // namespace Game::Minigames::ShootVictims::Controller
