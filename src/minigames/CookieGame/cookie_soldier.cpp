/*
 * Ends a lost cookie game: the attack animation starts first, and once ShotSeconds have passed a
 * single delayed call knocks the head loose, shows the muzzle, darkens the screen, fails the level
 * and fires the haptic.
 */
#include "minigames/CookieGame/cookie_soldier.hpp"

#include "game/input/haptic_controller.hpp"
#include "minigames/CookieGame/cookie_game_level_behaviour.hpp"
#include "minigames/CookieGame/ui_cookie_game.hpp"

namespace Game::Minigames::CookieGame::Scripts {

void CookieSoldier::AttackAnimator() {
    _animator->SetTrigger("Attack2");
    CoroutineController::DoAfterGivenTime(ShotSeconds, {this, &CookieSoldier::Shoot});
}

void CookieSoldier::Shoot() {
    constexpr float Torque = 25;
    // A free head that its animator went on posing would not move.
    if (const Ref<Animator> player = _headRB->Object().GetInParents<Animator>())
        player->SetEnabled(false);
    // A kinematic body ignores torque, so the head has to be released before it is spun.
    _headRB->SetKinematic(false);
    _headRB->AddTorque(Axis::Right * Torque);
    _muzzle->SetActive(true);
    if (const Ref<UICookieGame> display = UICookieGame::Instance())
        display->PlayDefeatOverlay();
    if (const Ref<CookieGameLevelBehaviour> level = Scene::Find<CookieGameLevelBehaviour>())
        level->Complete(false, LossDelaySeconds);
    HapticController::Instance()->StartHardHaptic();
}

} // namespace Game::Minigames::CookieGame::Scripts
