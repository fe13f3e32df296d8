/*
 * Decides who is shot on red, when, and from which spawner. A red light closes `_canKill` for a
 * grace period, after which movers gather in the target set and CheckShot sends one projectile at
 * a time at the runner furthest along the track. KillAll goes around that set and shoots whoever
 * is still standing in turn.
 */
#include "game/main_game/shooter_base.hpp"

#include "game/main_game/timer_controller.hpp"
#include "game/main_game/ui_red_green_light.hpp"
#include "game/main_game/watcher_controller.hpp"

namespace Game::Scripts::Controllers {
namespace {

// The count is for show: far more take part than are on the track.
constexpr int MostPlayers = 300;
constexpr int FewestPlayers = 15;

} // namespace

// The mark is shown again even for a runner who is already in the set, but the set holds each
// runner once.
void TargetSet::Add(Ref<CharController> runner) {
    runner->SetMarkVisible(true);
    if (std::ranges::find(_runners, runner) == _runners.end())
        _runners.push_back(runner);
}

void TargetSet::AddMovers() {
    for (const Ref<CharController>& mover : CharController::Movers())
        Add(mover);
}

Ref<CharController> TargetSet::TakeFirst() {
    // References that have become empty are dropped first, so the result is empty just when no
    // target is left.
    std::erase(_runners, nullptr);
    if (_runners.empty())
        return {};
    const Ref<CharController> first = _runners.front();
    _runners.erase(_runners.begin());
    return first;
}

Ref<CharController> TargetSet::TakeFurthest() {
    std::erase(_runners, nullptr);
    const auto furthest =
        std::ranges::max_element(_runners, {}, [](const auto& runner) { return runner->Object().Position().z; });
    // The furthest runner moves to the front and the others keep their order: with z at {3, 9, 5}
    // the set becomes {9, 3, 5}, and TakeFirst leaves {3, 5}. On an empty set there is nothing to
    // rotate, and the result is empty.
    if (furthest != _runners.end())
        std::rotate(_runners.begin(), furthest, furthest + 1);
    return TakeFirst();
}

void ShooterBase::OnStart() {
    _enemyLeftCount = MostPlayers;
    UIRedGreenLight::Instance()->UpdatePlayerLeftText(_enemyLeftCount);
}

void ShooterBase::OnEnable() {
    _killableChars.Clear();
    Projectile::OnCharacterDead.Add(this, &ShooterBase::OnCharacterDead);
}

void ShooterBase::OnDisable() {
    Projectile::OnCharacterDead.Remove(this, &ShooterBase::OnCharacterDead);
}

void ShooterBase::OnCharacterDead() {
    if (!UIRedGreenLight::Instance())
        return;
    // Each death takes a random number off the shown count, down to the floor: 300 less 7 gives
    // 293, but 18 less 9 stops at 15.
    _enemyLeftCount = std::clamp(_enemyLeftCount - Random().Int(1, 10), FewestPlayers, MostPlayers);
    UIRedGreenLight::Instance()->UpdatePlayerLeftText(_enemyLeftCount);
}

void ShooterBase::OnLightChanged(LightType light, float /*duration*/) {
    if (light != LightType::Red)
        return;
    _canKill = false;
    // The light may have changed again when this runs, which is why AddKillableChar and CheckShot
    // ask for red themselves.
    After(GameSeconds(GraceSeconds), [this] {
        MarkTargets();
        _canKill = true;
    });
}

void ShooterBase::AddKillableChar(Ref<CharController> runner) {
    if (_canKill && !runner->IsShooting && WatcherController::IsRed())
        _killableChars.Add(runner);
}

void ShooterBase::CheckShot() {
    if (_fireTime > Time::Now() || !_canKill || !WatcherController::IsRed())
        return;
    // Movers are gathered again at each shot, so a runner who stirs late in the red light is still
    // caught.
    _killableChars.AddMovers();
    // The next wait starts even if there turns out to be no target.
    _fireTime = Time::Now() + _fireDuration;
    if (const Ref<CharController> target = _killableChars.TakeFurthest())
        Fire(target, false);
}

Ref<Projectile> ShooterBase::GetFreeProjectile() {
    const std::size_t count = _projectileSpawnerList.size();
    if (count == 0)
        return {};
    // Without random shots the spawners take turns: with three of them the index goes 0, 1, 2, 0.
    const Ref<ProjectileSpawner> spawner =
        _randomShot ? Random().Pick(_projectileSpawnerList) : _projectileSpawnerList[_currentSpawnerIndex++ % count];
    if (spawner)
        return spawner->TakeNext();
    Log::Error("Projectile spawner is missing");
    return {};
}

// If no projectile can be had, the shot is dropped without a retry.
void ShooterBase::Fire(Ref<CharController> target, bool forceDie) {
    if (const Ref<Projectile> projectile = GetFreeProjectile())
        projectile->MoveTargetObject(target, FlightSeconds, forceDie);
}

void ShooterBase::KillAll() {
    _fireDuration /= 2;
    *TimerController::Timer = false;
    if (WatcherController::Instance)
        WatcherController::Instance->ChangeToyHeadRotation(LightType::Red);
    // This is a snapshot, furthest first, without runners who are down or already have a shot
    // coming.
    const auto standing = CharController::FurthestFirst(
        [](const CharController& runner) { return !runner.IsDead && !runner.IsShooting; });
    for (const Ref<CharController>& runner : standing)
        runner->SetMarkVisible(true);
    Run(ShootInTurn(standing));
}

// The list is taken by value because the coroutine outlives KillAll, whose own list is gone after
// the first wait.
Routine ShooterBase::ShootInTurn(std::vector<Ref<CharController>> runners) {
    for (const Ref<CharController>& runner : runners) {
        // Checked again here, since a runner may have won or died since the list was made.
        if (runner->IsWinnerCharacter || runner->IsDead)
            continue;
        co_await GameSeconds(0.1f);
        runner->SetMarkVisible(false);
        Fire(runner, true);
    }
}

} // namespace Game::Scripts::Controllers
