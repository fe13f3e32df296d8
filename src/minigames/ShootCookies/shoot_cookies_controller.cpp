/*
 * Runs the judging as a loop of routines. The tap on the opening tutorial calls Next, which brings
 * the front contestant forward and starts CallToTable; once the cookie is laid, a swipe goes
 * through OnPointerUp to KillPass, and Shoot or Pass plays out and calls Next again.
 * _characterIsMoving and _killingOrPassing shut out swipes while either half of the loop is under
 * way. An empty queue ends the level.
 */
#include "minigames/ShootCookies/shoot_cookies_controller.hpp"

#include "engine/platform/input.hpp"
#include "game/input/input_controller.hpp"
#include "game/tutorials/tutorial_controller.hpp"
#include "minigames/ShootCookies/shoot_cookies_level_behaviour.hpp"

namespace Game::Minigames::ShootCookies::Scripts::Controllers {
namespace {

constexpr float SlideSeconds = 5;
// A little longer than WalkSeconds, so that the walk has ended by then. A Stand that came after
// the cookie was shown would overwrite the broken cookie's State.
constexpr float LayDelaySeconds = 2.1f;
constexpr float DecideDelaySeconds = 1;
const Vec3 SwipeHintPosition{0, 140, 0};

void MoveSwipeHint() {
    if (const Ref<TutorialBase> hint = TutorialController::Instance()->GetActiveTutorial())
        hint->ChangePosition(SwipeHintPosition);
}

} // namespace

void ShootCookiesController::Initialize() {
    _weaponHand->SetActive(false);
    _moveHandDefaultPos = _moveHand->Position();
    // A duration of 0 puts the queue in place without a walk. The first stands one offset behind
    // the table, not at it, because Next has yet to call it.
    for (std::size_t index = 0; index < _charControllers.size(); ++index)
        _charControllers[index]->SetMovePosition(
            _showCookieTransform->Position() + _positionOffset * static_cast<float>(index + 1), 0);
    TutorialController::Instance()->Play(TutorialType::Tap, {this, &ShootCookiesController::Next}, "Tap To Start", 1);
}

void ShootCookiesController::OnEnable() {
    InputController::PointerDown.Add(this, &ShootCookiesController::OnPointerDown);
    InputController::PointerUp.Add(this, &ShootCookiesController::OnPointerUp);
}

void ShootCookiesController::OnDisable() {
    InputController::PointerDown.RemoveAll(this);
    InputController::PointerUp.RemoveAll(this);
}

void ShootCookiesController::Next() {
    if (_charControllers.empty()) {
        SetEnabled(false);
        Behaviours::ShootCookiesLevelBehaviour::LevelComplete(true, 0.5f);
        return;
    }
    // Laid cookies stay children of this object, so those already swept aside are sent another 10
    // units on.
    for (const Ref<SceneObject>& cookie : _cookiePutTransform->Children())
        Tween::Move(cookie, cookie->Position() + Axis::Right * 10.0f + Axis::Up * 0.5f, SlideSeconds);

    // The places are noted before anyone is sent off: the second in the queue takes the first
    // one's old place, the third the second's, and so on.
    std::vector<Vec3> places;
    for (const Ref<SCCharController>& contestant : _charControllers)
        places.push_back(contestant->Object().Position());
    _currentChar = _charControllers.front();
    _characterIsMoving = true;
    _currentChar->SetMovePosition(_showCookieTransform->Position(), WalkSeconds);
    for (std::size_t index = 1; index < _charControllers.size(); ++index)
        _charControllers[index]->SetMovePosition(places[index - 1], WalkSeconds);
    _charControllers.erase(_charControllers.begin());
    Run(CallToTable(_currentChar));
}

Routine ShootCookiesController::CallToTable(Ref<SCCharController> contestant) {
    co_await RealSeconds(LayDelaySeconds);
    contestant->ShowCookie(_cookiePutTransform);
    co_await RealSeconds(DecideDelaySeconds);
    // The exchange returns the old value, so the hint plays for the first contestant only.
    if (!std::exchange(_showedTutorial, true)) {
        TutorialController::Instance()->Play(TutorialType::SwipeHorizontal, {}, "Swipe to Decide", 1);
        After(RealSeconds(0.1f), &MoveSwipeHint);
    }
    _characterIsMoving = false;
}

void ShootCookiesController::OnPointerDown(Vec2 position) {
    _firstPosition = {position, 0};
}

void ShootCookiesController::OnPointerUp() {
    // Before the first contestant has been called there is nobody to judge.
    if (_killingOrPassing || _characterIsMoving || !_currentChar)
        return;
    // Down at x = 100 and up at 160 gives 60, which shoots; up at 40 gives -60, which passes.
    // Exactly 50 either way decides nothing, and the player may swipe again.
    const float dx = Input::PointerPosition().x - _firstPosition.x;
    if (dx > SwipePixels)
        KillPass(true);
    else if (dx < -SwipePixels)
        KillPass(false);
}

void ShootCookiesController::KillPass(bool kill) {
    // Raised before the routine starts, so a second swipe cannot judge the same contestant twice.
    _killingOrPassing = true;
    Run(kill ? Shoot(_currentChar) : Pass(_currentChar));
}

Routine ShootCookiesController::Shoot(Ref<SCCharController> contestant) {
    constexpr float ReachSeconds = 1;
    constexpr float AimSeconds = 0.5f;
    constexpr float StepSeconds = 0.5f;
    co_await Tween::Move(_moveHand, _weaponHand->Position(), ReachSeconds);
    _moveHand->SetActive(false);
    _weaponHand->SetActive(true);
    WeaponFirePos(AimSeconds);
    // The aim takes 0.5 seconds, so the shot falls 0.1 after the gun has come to rest.
    co_await RealSeconds(0.6f);
    // Hidden first because the flash goes off on being shown, and it is still showing from the
    // shot before.
    _weaponVFX->SetActive(false);
    _weaponVFX->SetActive(true);
    contestant->Kill();
    co_await RealSeconds(StepSeconds);
    WeaponDefaultPos();
    co_await RealSeconds(StepSeconds);
    // The gun is back on the desk by now, so the empty hand appears where the gripping one
    // vanishes.
    _moveHand->SetActive(true);
    _weaponHand->SetActive(false);
    Tween::Move(_moveHand, _moveHandDefaultPos, StepSeconds);
    co_await RealSeconds(StepSeconds);
    Next();
    // While someone is left in the queue, Next has already raised _characterIsMoving, so swipes
    // stay shut out until the next cookie is laid.
    _killingOrPassing = false;
}

Routine ShootCookiesController::Pass(Ref<SCCharController> contestant) {
    contestant->PlayWinnerAnimation();
    co_await RealSeconds(1);
    // Turns the contestant roughly along the way out: with the level's spots that is 2.4 across
    // and 2.18 back, about 48 degrees.
    Tween::Rotation(contestant->Object(), Vec3{0, 50, 0}, 0.5f);
    co_await Tween::Move(contestant->Object(), _winnerCharTransform->Position(), 1.5f);
    Next();
    _killingOrPassing = false;
}

void ShootCookiesController::WeaponFirePos(float duration) {
    Tween::Move(_weapon, _weaponFirePos->Position(), duration);
    Tween::Rotation(_weapon, _weaponFirePos->Rotation(), duration);
}

void ShootCookiesController::WeaponDefaultPos() {
    constexpr float Seconds = 0.5f;
    Tween::Move(_weapon, _weaponDefaultPos->Position(), Seconds);
    Tween::Rotation(_weapon, _weaponDefaultPos->Rotation(), Seconds);
}

} // namespace Game::Minigames::ShootCookies::Scripts::Controllers
