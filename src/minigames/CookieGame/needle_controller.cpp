/*
 * Moves the needle along a chain of waypoints while the pointer is held, and ends the level as won
 * or lost. SetWaypoint has to come before the cookie is in place, because OnCookieInPlace reads
 * the waypoint; from then on presses count. Each press starts a clock that OnUpdate checks before
 * it moves the needle, so running over the limit leads to Fail and getting to a waypoint leads to
 * OnWaypointReached. NeedleCanMove gates the movement, and _isGameEnded refuses further presses
 * after either ending.
 */
#include "minigames/CookieGame/needle_controller.hpp"

#include "game/input/haptic_controller.hpp"
#include "game/input/input_controller.hpp"
#include "game/tutorials/tutorial_controller.hpp"
#include "minigames/CookieGame/directional_light_controller.hpp"
#include "minigames/CookieGame/ui_cookie_game.hpp"

namespace Game::Minigames::CookieGame::Scripts {
namespace {

void ShowWarning(float alpha) {
    if (const Ref<UICookieGame> display = UICookieGame::Instance())
        display->UpdateFeedBackUIAlpha(alpha);
}

} // namespace

void NeedleController::SetWaypoint(Ref<NeedleWaypoint> waypoint) {
    _currentWaypoint = waypoint;
    NeedleCanMove = true;
}

void NeedleController::OnCreate() {
    _victimLevelEndController = Scene::Find<VictimLevelEndController>(Inactive::Include);
}

void NeedleController::OnEnable() {
    constexpr Vec3 TracingLight{60, 40, 40};
    InputController::PointerDown.Add(this, &NeedleController::OnPointerDown);
    InputController::PointerUp.Add(this, &NeedleController::OnPointerUp);
    // Parenting comes first because both tweens below work in local space: the zero goal is the
    // origin of _cookieTransform.
    _cookie->SetParent(_cookieTransform);
    if (const Ref<Controllers::DirectionalLightController> light = Controllers::DirectionalLightController::Instance())
        light->NewRotation(TracingLight.x, TracingLight.y, TracingLight.z);
    _vCamNormal->priority = 11;
    Tween::LocalRotation(_cookie, {-90, 0, 0}, SetUpSeconds);
    Tween::LocalMove(_cookie, {}, SetUpSeconds).OnComplete(this, &NeedleController::OnCookieInPlace);
    _cookie->SetLocalScale(1);
    NeedleCanMove = true;
    _cookiePieces = Scene::FindAll<CookiePiece>();
}

void NeedleController::OnCookieInPlace() {
    _isNeedleInHand = true;
    _needleHand->SetActive(true);
    TutorialController::Instance()->Play(TutorialType::Glass, {}, "HOLD TO SEPARATE", 1);
    _needleTransform->SetPosition(_currentWaypoint->Object().Position());
    _needleParticle->SetActive(true);
    DrawLine();
}

void NeedleController::OnStart() {
    _virationTween = Tween::LocalMoveX(_vibrationTransform, _needleVibrationAmount, _needleVibrationDuration)
                         .Ease(Ease::Linear)
                         .Loops(Tween::Forever, Loop::BackAndForth);
    // The swing loops forever and is held still at speed 0 until a press sets it going.
    SetVibrationSpeed(0);
}

void NeedleController::OnDisable() {
    InputController::PointerDown.Remove(this, &NeedleController::OnPointerDown);
    InputController::PointerUp.Remove(this, &NeedleController::OnPointerUp);
    // The ticking of a waiting needle must not outlive the level.
    if (const Ref<HapticController> haptics = HapticController::Instance(); haptics && NeedleCanMove)
        haptics->StopCustomEndlessHaptic();
}

void NeedleController::OnPointerDown() {
    // While the cookie is still being laid on the plate there is no needle in hand to press.
    if (_isGameEnded || !_isNeedleInHand)
        return;
    _isTouching = true;
    _moveTime = Time::Now();
    SetVibrationSpeed(1);
    // Drawn afresh for each press, so letting go early resets both the clock and the limit. With a
    // draw of 2, one second of holding shows the warning at alpha 0.5, and going past 2 s fails.
    _validMoveTime = Random().Float(_minMoveTime, _maxMoveTime);
    HapticController::Instance()->StopCustomEndlessHaptic();
}

void NeedleController::OnPointerUp() {
    _isTouching = false;
    SetVibrationSpeed(0);
    ShowWarning(0);
    // After a win or a loss NeedleCanMove is false, so lifting the finger then does not restart
    // the ticking.
    if (NeedleCanMove)
        HapticController::Instance()->StartCustomEndlessHaptic(Device::Haptic::LightImpact, HapticIntervalSeconds);
}

void NeedleController::SetVibrationSpeed(float factor) {
    _vibrationSpeed = factor;
    _virationTween.SetSpeed(factor);
}

void NeedleController::OnUpdate() {
    if (!NeedleCanMove || !_isTouching)
        return;
    const auto pressSeconds = static_cast<float>(Time::Now() - _moveTime);
    if (pressSeconds > _validMoveTime)
        return Fail();
    if (StepTowardsWaypoint(pressSeconds))
        OnWaypointReached();
    else if (const Ref<NeedleWaypoint> previous = _currentWaypoint->Previous()) {
        // The outline that is left starts at the needle.
        previous->Object().SetPosition(_needleTransform->Position());
        DrawLine();
    }
}

bool NeedleController::StepTowardsWaypoint(float pressSeconds) {
    // Starts from 1 at the press and gains 0.5 a second, so the needle swings at double speed
    // after two seconds of holding.
    SetVibrationSpeed(_vibrationSpeed + Time::Delta() * 0.5f);
    const Vec3 goal = _currentWaypoint->Object().Position();
    _needleTransform->SetPosition(MoveTowards(_needleTransform->Position(), goal, Time::Delta() * _needleSpeed));
    ShowWarning(pressSeconds / _validMoveTime);
    return glm::distance(_needleTransform->Position(), goal) <= ReachedDistance;
}

void NeedleController::OnWaypointReached() {
    const Ref<NeedleWaypoint> reached = _currentWaypoint;
    if (reached->IsEnd()) {
        Log::Info("LEVEL SUCCESS.");
        DrawLine();
        _isGameEnded = true;
        SetVibrationSpeed(0);
        // The shape is finished under the finger, and the end scene must not wait for its release.
        ShowWarning(0);
        reached->BreakObject();
        OnLevelSuccess.Raise();
        NeedleCanMove = false;
        _victimLevelEndController->StartLevelEndSequence(0);
        return;
    }
    // Leaving before the assignment below keeps _currentWaypoint from becoming null, which the
    // next step would dereference.
    if (!reached->Next())
        return Log::Error("Next waypoint is null. check it.");
    reached->BreakObject();
    // The waypoint before the reached one was moved along with the needle on the way here, and
    // would leave a stray point in the outline.
    if (const Ref<NeedleWaypoint> previous = reached->Previous())
        previous->Object().Destroy();
    _currentWaypoint = reached->Next();
}

void NeedleController::DrawLine() {
    constexpr std::size_t FewestPoints = 3;
    Ref<LineRenderer> line = Object().Get<LineRenderer>();
    if (!line)
        line = Object().Add<LineRenderer>(_lineRendererMaterial);
    line->width = _lineScale;
    line->points.clear();
    const std::vector<Ref<SceneObject>> outline = _currentWaypoint->Parent()->Children();
    for (auto point = outline.rbegin(); point != outline.rend(); ++point) {
        if (*point && (*point)->Get<NeedleWaypoint>())
            line->points.push_back((*point)->Position() + _lineOffset);
    }
    // A remainder of one or two points draws nothing.
    if (line->points.size() < FewestPoints)
        line->points.clear();
}

void NeedleController::Fail() {
    _isGameEnded = true;
    Log::Info("LEVEL FAİLED.");
    HapticController::Instance()->StopCustomEndlessHaptic();
    ShowWarning(0);
    SetVibrationSpeed(0);
    // Stops OnUpdate from coming back here on the next frame with the finger still down.
    NeedleCanMove = false;
    const Vec3 needle = _needleTransform->Position();
    // Pieces that are gone count as infinitely far, so one of them is picked only when none is
    // left; the check below then catches the null, as well as an empty list.
    const auto nearest = std::ranges::min_element(_cookiePieces, {}, [&](const Ref<CookiePiece>& piece) {
        return piece ? glm::distance(piece->Object().Position(), needle) : std::numeric_limits<float>::infinity();
    });
    if (nearest != _cookiePieces.end() && *nearest)
        (*nearest)->Break();
    HapticController::Instance()->StartHardHaptic();
    OnLevelFailed.Raise();
    Run(Defeat());
}

Routine NeedleController::Defeat() {
    co_await RealSeconds(1);
    _vCamNormal->SetEnabled(false);
    _vCamDefeat->SetEnabled(true);
    co_await RealSeconds(1);
    _cookieSoldier->AttackAnimator();
}

} // namespace Game::Minigames::CookieGame::Scripts
