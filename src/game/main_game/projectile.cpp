/*
 * Flies a pooled projectile to a runner and settles what the hit does: it uses up a shield, knocks
 * the player down or kills a bot. Launch flags the target with IsShooting and hangs the projectile
 * on it, and the end of the tween calls Hit and then returns the projectile to its resting place.
 * The flag keeps AddKillableChar and KillAll from choosing a runner who already has a shot on the
 * way.
 */
#include "game/main_game/projectile.hpp"

#include "game/flow/game_controller.hpp"
#include "game/main_game/player_controller.hpp"
#include "game/main_game/projectile_controller.hpp"

namespace Game::Scripts::Behaviours {
namespace {

constexpr float HitForce = 2;

// The hat itself is just hidden, so a later boost can show it again. What flies off is a copy
// under the player's parent, which therefore does not follow the player.
void playerHatForceAndDelete(PlayerController& player) {
    constexpr float Impulse = 5;
    constexpr float LifeSeconds = 5;
    MeshRenderer& hat = *player.PlayerHat()->Get<MeshRenderer>();
    SceneObject& copy = player.Object().Parent()->AddChild("LostHat").SetPosition(hat.Object().Position());
    copy.Add<MeshRenderer>(hat.mesh, hat.material).castsShadow = false;
    copy.Add<RigidBody>().AddImpulse((Axis::Up - Axis::Forward) * Impulse);
    copy.DestroyAfter(LifeSeconds);
    hat.SetEnabled(false);
}

// IsDead stays set until both waits are over, 2 seconds in all, so the player ignores input and
// new shots while getting up. If the game ends during the second wait, the player goes limp again
// without a push.
Routine GetUpAgain(Ref<CharController> player) {
    co_await RealSeconds(1.5f);
    if (*GameController::GameOver)
        co_return;
    player->RagdollDisable();
    player->GetAnimationController()->StartIdle();
    player->GetAnimationController()->TriggerGetUp();
    co_await RealSeconds(0.5f);
    if (*GameController::GameOver)
        player->RagdollActivate({}, 0);
    else
        player->IsDead = player->IsShooting = false;
}

} // namespace

void Projectile::OnStart() {
    _defaultParent = Object().Parent();
    // This has to come before the local position is stored, as that is where ResetPositionBullet
    // returns to.
    if (ProjectileSpawner)
        Object().SetPosition(ProjectileSpawner->Object().Position());
    _defaultPos = Object().LocalPosition();
    Object().SetActive(false);
}

void Projectile::Launch(Ref<CharController> target, float duration, bool forceDie, float yOffset, Ease ease) {
    // Completing the old flight runs its hit and its reset. That must happen before the check
    // below, since the hit may kill this very target, and before the start position is read.
    _flight.Complete();
    if (target->IsDead)
        return;
    if (target->isPlayer() && ProjectileController::Instance)
        ProjectileController::Instance->PlayerShot = true;
    const Vec3 start = Object().Position();
    const Vec3 aim = target->Object().Position();
    if (_muzzle) {
        _muzzle->SetParent(_defaultParent);
        _muzzle->SetPosition(start).SetActive(false).SetActive(true);
    }
    if (_soldierController)
        _soldierController->AttackAnimator(aim);

    target->IsShooting = true;
    // As a child of the target, the projectile tweens towards a local point and so follows a
    // runner who keeps moving.
    Object().SetParent(target->Object());
    Object().SetRotation(LookRotation(start - aim)).SetActive(true);
    _flight = Tween::LocalMove(Object(), {0, yOffset, 0}, duration).Ease(ease).OnComplete(this, [=, this] {
        Hit(*target, forceDie);
        ResetPositionBullet();
    });
}

void Projectile::Hit(CharController& target, bool forceDie) {
    target.SetMarkVisible(false);
    // A shield is tested first and so saves the player even from a shot with `forceDie`. The
    // reference cast throws for another type of runner, so none but the player may hold a shield.
    if (target.HaveShield) {
        target.IsDead = target.IsShooting = target.HaveShield = false;
        playerHatForceAndDelete(dynamic_cast<PlayerController&>(target));
        return target.PlayDeadFX();
    }
    if (target.IsWinnerCharacter || target.IsDead)
        return;
    target.PlayDeadFX();
    if (!target.isPlayer())
        return Kill(target);
    target.RagdollActivate(Axis::Up, HitForce);
    target.IsDead = true;
    if (!forceDie)
        target.Run(GetUpAgain(target));
}

void Projectile::Kill(CharController& bot) {
    bot.IsDead = true;
    bot.GetCharacterController()->SetEnabled(false);
    bot.GrayOutMaterial();
    bot.SetEnabled(false);
    bot.RagdollActivate(Normalized(bot.Object().Position() - Object().Position()), HitForce);
    OnCharacterDead.Raise(bot);
}

void Projectile::ResetPositionBullet() {
    // The parent is restored first because the stored position is local to it.
    Object().SetActive(false).SetParent(_defaultParent);
    Object().SetLocalPosition(_defaultPos);
}

// Takes the front and moves it to the back: {A, B, C} returns A and becomes {B, C, A}. An empty
// pool throws at `at(0)`, before the rotation.
Ref<Projectile> ProjectileSpawner::TakeInTurn(std::vector<Ref<Projectile>>& pool) {
    const Ref<Projectile> next = pool.at(0);
    std::ranges::rotate(pool, pool.begin() + 1);
    return next;
}

} // namespace Game::Scripts::Behaviours
