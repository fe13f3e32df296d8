/*
 * Drives the light cycle: each update tests whether the phase may end, and a change flips the
 * light, turns the head, draws a random length, restarts the bar and announces the result. A
 * subclass opens the cycle with _isStarted and can prolong a phase through HasTargets.
 */
#include "game/main_game/watcher_base.hpp"

#include "game/flow/game_controller.hpp"
#include "game/input/haptic_controller.hpp"
#include "game/main_game/char_controller.hpp"

namespace Game::Scripts::Controllers {

void WatcherBase::OnEnable() {
    LaserShowHide(false);
    // Finishes a leftover shrink first, so that it can't overwrite the full bar set next.
    Tween::Complete(_imgFill->Object());
    _imgFill->Object().SetLocalScale(1);
    _fillParent->SetActive(true);
    _currentLight = LightType::Red;
    _lightTime = -1;
}

void WatcherBase::OnUpdate() {
    if (_isStarted && !*GameController::GameOver && _lightTime <= Time::Now() && !HasTargets())
        ChangeLight();
}

void WatcherBase::ChangeLight() {
    _greenLight->SetActive(false);
    _redLight->SetActive(false);
    const bool turnsGreen = _currentLight == LightType::Red;
    _currentLight = turnsGreen ? LightType::Green : LightType::Red;
    if (turnsGreen)
        CharController::HideAllMarks();
    else
        LaserShowHide(true);
    ChangeToyHeadRotation(_currentLight);

    const float duration = turnsGreen ? Random().Float(_minGreenDuration, _maxGreenDuration)
                                      : Random().Float(_minRedDuration, _maxRedDuration);
    // Counted from now, not from the old deadline, so a phase held up by targets doesn't shorten
    // the next.
    _lightTime = Time::Now() + duration;
    _imgFill->SetColor(turnsGreen ? Colors::Green : Colors::Red);
    Tween::Kill(_imgFill->Object());
    Tween::Scale(_imgFill->Object().SetLocalScale(1), {0, 1, 1}, duration);
    // Last, so listeners that ask for the current light get the new one.
    Announce(_currentLight, duration);
}

void WatcherBase::ChangeToyHeadRotation(LightType light) {
    // The laser goes off only when the head has finished turning.
    if (light == LightType::Green)
        return _toyHeadBehaviour->RotateRef(_greenLightRotation, {this, [this] { LaserShowHide(false); }});
    HapticController::Instance()->StartHardHaptic();
    _toyHeadBehaviour->RotateRef(_redLightRotation, {});
}

} // namespace Game::Scripts::Controllers
