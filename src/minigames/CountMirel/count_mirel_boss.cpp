/*
 * Plays out the fight at the end of the level. The first runner through the finish trigger raises
 * `PlayerFinished`, on which the crowd's attack controller switches cameras and starts to close
 * in, and then activates the boss. The boss walks up once and kicks; the clip's event searches for
 * runners in reach, and each one found costs the boss one health and is hurled away. At zero
 * health the boss falls, the level is completed as won, and `BossDead` stops the crowd and sets it
 * cheering.
 */
#include "engine/physics/physics.hpp"
#include "minigames/CountMirel/count_mirel_animation_controller.hpp"
#include "minigames/CountMirel/count_mirel_boss_behaviour.hpp"
#include "minigames/CountMirel/count_mirel_boss_controller.hpp"
#include "minigames/CountMirel/count_mirel_finish_trigger_behaviour.hpp"
#include "minigames/CountMirel/count_mirel_flock_controller.hpp"
#include "minigames/CountMirel/count_mirel_level_behaviour.hpp"
#include "minigames/CountMirel/count_mirel_player_behaviour.hpp"
#include "minigames/CountMirel/count_mirel_player_boss_attack_controller.hpp"

namespace Game::Minigames::CountMirel::Scripts::Behaviours {

using Controllers::CountMirelBossController;

void CountMirelFinishTriggerBehaviour::OnTriggerEnter(Collider& other) {
    // Runners arrive one after another, each with its own collider, so the flag lets only the
    // first of them end the run.
    if (_isEndGameReached || other.Object().Tag() != "Player")
        return;
    _isEndGameReached = true;
    PlayerFinished.Raise();
    if (_countMirelBossController)
        _countMirelBossController->ActivateBoss();
}

void CountMirelBossBehaviour::OnEnable() {
    _healthText->SetText(std::to_string(_health));
}

// One kick can call this many times in a row. Health stops at zero, and `std::exchange` lets only
// the first call that finds it there go on to `Death`: with 1 health left and three runners hit,
// the results are 0, 0 and 0, but the boss dies once.
void CountMirelBossBehaviour::DecreaseHealth() {
    _health = std::max(_health - 1, 0);
    _healthText->SetText(std::to_string(_health));
    if (_health == 0 && !std::exchange(_isDead, true))
        Death();
}

void CountMirelBossBehaviour::Death() {
    _healthText->Object().SetActive(false);
    if (_healthBubble)
        _healthBubble->SetActive(false);
    if (const Ref<Collider> body = Object().Get<Collider>())
        body->SetEnabled(false);
    // The controller sits on the same object as the health, while the level and the crowd are
    // looked up in the scene. Each is skipped when absent, so the remaining steps still run.
    if (const Ref<CountMirelBossController> controller = Object().Get<CountMirelBossController>())
        controller->DeathBoss();
    if (const Ref<CountMirelLevelBehaviour> level = Scene::Find<CountMirelLevelBehaviour>())
        level->Complete(true, WinDelaySeconds);
    if (const Ref<Controllers::CountMirelFlockController> crowd = Scene::Find<Controllers::CountMirelFlockController>())
        crowd->HideCount();
    BossDead.Raise();
}

} // namespace Game::Minigames::CountMirel::Scripts::Behaviours

namespace Game::Minigames::CountMirel::Scripts::Controllers {

using Behaviours::CountMirelBossBehaviour;
using Behaviours::CountMirelPlayerBehaviour;

// Either lookup may come back empty. Without a crowd `OnUpdate` never starts the attack, and
// without the health behaviour a kick still hurls runners but costs nothing.
void CountMirelBossController::OnStart() {
    _countMirelBossBehaviour = Object().Get<CountMirelBossBehaviour>();
    _countMirelFlockController = Scene::Find<CountMirelFlockController>();
}

// `LevelFailed` belongs to the class, not to one crowd object, so what is added here has to be
// removed in `OnDisable`, or a disabled boss would go on being called.
void CountMirelBossController::OnEnable() {
    CountMirelFlockController::LevelFailed.Add(this, &CountMirelBossController::BossVictory);
    if (_bossAnimator)
        _bossAnimator->ClipEventReached.Add(this, &CountMirelBossController::OnClipEvent);
}

void CountMirelBossController::OnDisable() {
    CountMirelFlockController::LevelFailed.Remove(this, &CountMirelBossController::BossVictory);
    if (_bossAnimator)
        _bossAnimator->ClipEventReached.Remove(this, &CountMirelBossController::OnClipEvent);
}

// `Attack` clears `_isActive`, so one activation gives one walk. While the crowd is empty the boss
// stays active and tries again on the next update.
void CountMirelBossController::OnUpdate() {
    if (_isActive && !_isDead && _countMirelFlockController && !_countMirelFlockController->FlockList().empty())
        Attack(*_bossAttackPosition);
}

void CountMirelBossController::Attack(SceneObject& target) {
    _isActive = false;
    _bossAnimator->SetTrigger(Walking);
    // Takes x and z from the target but keeps the boss's own height, so a marker placed higher or
    // lower does not lift or sink it. The kick is triggered only when the walk has ended, and the
    // blow itself comes later still, from the clip's event.
    const Vec3 to = target.Position();
    Tween::Move(Object(), {to.x, Object().Position().y, to.z}, WalkSeconds).OnComplete(this, [this] {
        _bossAnimator->SetTrigger(Kick);
    });
}

void CountMirelBossController::OnClipEvent(std::string_view name) {
    if (name == KickEvent)
        OnKick();
}

// Every runner in reach counts, not just the nearest: 12 of them inside the sphere take 100 health
// down to 88. Runners already marked as triggered are passed over, so they neither cost health nor
// fly.
void CountMirelBossController::OnKick() {
    for (const Ref<Collider>& collider : Physics::OverlapSphere(Object().Position(), KickReach, _kickTargetLayer)) {
        if (!collider)
            continue;
        const Ref<CountMirelPlayerBehaviour> runner = collider->Object().Get<CountMirelPlayerBehaviour>();
        if (!runner || runner->IsTriggered())
            continue;
        if (_countMirelBossBehaviour)
            _countMirelBossBehaviour->DecreaseHealth();
        Hurl(runner->Object());
    }
}

void CountMirelBossController::Hurl(SceneObject& runner) {
    const Ref<CountMirelPlayerBehaviour> behaviour = runner.Get<CountMirelPlayerBehaviour>();
    if (const Ref<CountMirelAnimationController> animation = runner.Get<CountMirelAnimationController>())
        animation->PlayAnimation(AnimationType::FlyingBackDeath);
    // The runner stays in the scene for `FlightSeconds`, so its collider goes off to keep it out
    // of further contacts on the way.
    if (const Ref<Collider> collider = runner.Get<Collider>())
        collider->SetEnabled(false);
    behaviour->PlaySplashVFX();
    const Vec3 boss = Object().Position();
    // The end point is measured from the boss, not from the runner. For a boss at (0, 0, 100) it
    // lies at x from -10 to 10, y from 7.5 to 15 and z 80, so the runners fan out as they fly.
    const Vec3 away{boss.x + Random().Float(-10, 10), boss.y + Random().Float(7.5f, 15), boss.z - 20};
    // Runners are pooled, so this object may already be serving a new life when the flight ends.
    // The life number is taken at launch so that the recycling applies to the life that was
    // hurled.
    Tween::Move(runner, away, FlightSeconds).OnComplete(behaviour, [behaviour, life = behaviour->LifeNumber()] {
        behaviour->RecycleLife(life);
    });
}

// Nothing in this class clears `_isDead` again, so a later `ActivateBoss` no longer starts a walk.
void CountMirelBossController::DeathBoss() {
    _isActive = false;
    _isDead = true;
    _bossAnimator->SetTrigger(Death);
}

void CountMirelBossController::BossVictory() {
    // A boss that has fallen to the last runner stays down.
    if (!_isDead)
        _bossAnimator->SetTrigger(Victory);
}

void CountMirelPlayerBossAttackController::OnEnable() {
    Behaviours::CountMirelFinishTriggerBehaviour::PlayerFinished.Add(this,
                                                                     &CountMirelPlayerBossAttackController::OnFinished);
    CountMirelBossBehaviour::BossDead.Add(this, &CountMirelPlayerBossAttackController::OnBossDead);
}

void CountMirelPlayerBossAttackController::OnDisable() {
    Behaviours::CountMirelFinishTriggerBehaviour::PlayerFinished.Remove(
        this, &CountMirelPlayerBossAttackController::OnFinished);
    CountMirelBossBehaviour::BossDead.Remove(this, &CountMirelPlayerBossAttackController::OnBossDead);
}

void CountMirelPlayerBossAttackController::OnFinished() {
    _defaultCamera->SetActive(false);
    _bossCamera->SetActive(true);
    // Collected once, at the finish: runners that join the crowd later are not steered one by one.
    // Entries can become empty during the fight, which is why the loops test each of them.
    _countMirelPlayerBehaviours = Object().GetAllInChildren<CountMirelPlayerBehaviour>();
    _isMoveFinished = true;
}

// Works in two stages. The crowd root is first moved towards the boss as a whole; once it is
// nearer than `AttackDistance`, each runner is also turned and moved on its own, on top of the
// root's movement.
void CountMirelPlayerBossAttackController::OnUpdate() {
    if (!_isMoveFinished || _isBossDead || !_bossPosition)
        return;
    const Vec3 boss = _bossPosition->Position();
    Object().SetPosition(MoveTowards(Object().Position(), boss, ApproachSpeed * Time::Delta()));
    if (glm::distance(Object().Position(), boss) >= AttackDistance)
        return;
    _isAttackStarted = true;
    for (const Ref<CountMirelPlayerBehaviour>& runner : _countMirelPlayerBehaviours) {
        if (!runner)
            continue;
        SceneObject& body = runner->Object();
        // Looks at the boss's x and z at the runner's own height, so the runner turns without
        // tilting.
        body.LookAt({boss.x, body.Position().y, boss.z});
        body.SetPosition(MoveTowards(body.Position(), boss, RunnerSpeed * Time::Delta()));
    }
}

void CountMirelPlayerBossAttackController::OnBossDead() {
    _isBossDead = true;
    StopRoutines();
    // Searched afresh instead of using the list from the finish, so runners that have joined the
    // crowd since then cheer too.
    for (const Ref<CountMirelAnimationController>& animation :
         Object().GetAllInChildren<CountMirelAnimationController>())
        animation->PlayAnimation(AnimationType::Victory);
}

Routine CountMirelPlayerBossAttackController::AttackRoutine() {
    for (const Ref<CountMirelPlayerBehaviour>& runner : _countMirelPlayerBehaviours) {
        if (const Ref<CountMirelAnimationController> animation =
                runner ? runner->Object().Get<CountMirelAnimationController>() : nullptr)
            animation->PlayAnimation(AnimationType::Idle);
    }
    for (const Ref<CountMirelPlayerBehaviour> runner : _countMirelPlayerBehaviours) {
        co_await GameSeconds(StagedAttackInterval);
        if (!runner)
            continue;
        if (const Ref<CountMirelAnimationController> animation = runner->Object().Get<CountMirelAnimationController>())
            animation->PlayAnimation(AnimationType::Run);
        runner->Object().LookAt(_bossPosition->Position());
        Tween::Move(runner->Object(), _bossPosition->Position(), StagedAttackSeconds);
    }
}

} // namespace Game::Minigames::CountMirel::Scripts::Controllers
