/*
 * Carries out one contestant's part in the judging. ShowCookie without a table picks the cookie at
 * the start; the one with a table plays the handing over and lays that same cookie down. The
 * animation follows State, which walking, standing, winning and a broken cookie set in turn, so
 * the last one to set it wins.
 */
#include "minigames/ShootCookies/sc_char_controller.hpp"

#include "art/figure.hpp"

namespace Game::Minigames::ShootCookies::Scripts::Controllers {

void SCCharController::ShowCookie() {
    for (const auto* list : {&_brokenCookieList, &_unbrokenCookieList}) {
        for (const Ref<SceneObject>& cookie : *list)
            cookie->SetActive(false);
    }
    _isBrokenCookie = Random().Int(0, 100) < 50;
    const std::vector<Ref<SceneObject>>& kind = _isBrokenCookie ? _brokenCookieList : _unbrokenCookieList;
    if (!kind.empty())
        kind[static_cast<std::size_t>(Random().Int(0, static_cast<int>(kind.size())))]->SetActive(true);
}

void SCCharController::ShowCookie(Ref<SceneObject> table) {
    Log::Info("Show cookie");
    _animator->SetTrigger(Put);
    // Set along with the trigger, so that the contestant turns nervous after laying a broken
    // cookie; a whole one leaves State as it was.
    if (_isBrokenCookie)
        _animator->SetInt(State, BrokenCookieState);
    Run(LayCookie(table));
}

Routine SCCharController::LayCookie(Ref<SceneObject> table) {
    co_await RealSeconds(PutSeconds);
    // The table may have gone during the wait.
    if (!table)
        co_return;
    _cookiesTransform->SetParent(table);
    // Zero is the table's own origin, so the cookie ends there wherever the hands held it.
    Tween::LocalMove(_cookiesTransform, {}, LaySeconds);
    Tween::LocalRotation(_cookiesTransform, Vec3{}, LaySeconds);
}

void SCCharController::SetMovePosition(Vec3 position, float duration) {
    _animator->SetInt(State, WalkingState);
    Tween::Move(Object(), position, duration).OnComplete(this, &SCCharController::Stand);
}

void SCCharController::Stand() {
    _animator->SetInt(State, StandingState);
}

void SCCharController::Kill() {
    _ragdollController->EnableRagdollDeath(Axis::Right * -2.0f, 2);
    if (_hitFx) {
        _hitFx->Object().SetActive(true);
        _hitFx->Play();
    }
    if (_body)
        _body->material = FallenMaterial();
}

void SCCharController::PlayWinnerAnimation() {
    _animator->SetInt(State, WinnerState);
}

} // namespace Game::Minigames::ShootCookies::Scripts::Controllers
