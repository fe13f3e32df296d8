/*
 * Drives bots that stop and go by the light as they last saw it. An update drains attention, picks
 * a lean when one is due, looks at the light when a look is due, and leaves the rest of the
 * running to the base class. A look sets _move, which the lean and the sidestep obey until the
 * next look. The second class shifts its bots sideways in whole steps once, when it is created.
 */
#include "game/main_game/enemy_controller.hpp"

#include "game/flow/game_controller.hpp"

namespace Game::Scripts::Controllers {

void BotController::OnStart() {
    _iqLessSpeed = Random().Float(1.2f, 3);
    _watcherController = Scene::Find<WatcherBase>();
    _move = true;
    _animationController->StartRunning();
}

void BotController::OnDisable() {
    // Or it would run on the spot behind the second chance.
    if (_move && !IsDead && !_isFinished)
        _animationController->StartIdle();
}

void BotController::OnUpdate() {
    if (IsDead || *GameController::GameOver)
        return;
    _iqPercent -= _iqLessSpeed * Time::Delta();
    if (_move && _directionTime < Time::Now())
        ChooseDirection();
    // A finished bot no longer looks at the light, so _move keeps its last value.
    if (_isFinished)
        return;
    if (_checkLightTime < Time::Now())
        CheckLight();
    if (_move)
        Sidestep(SidestepShare());
    CharController::OnUpdate();
}

void BotController::ChooseDirection() {
    constexpr float LeanDegrees = 15;
    const int roll = Random().Int(0, 100);
    _direction = roll <= 32 ? -1 : roll <= 65 ? 0 : 1;
    _directionTime = Time::Now() + _changeDirectionDuration;
    Tween::LocalRotation(_model, {0, LeanDegrees * _direction, 0}, 0.2f);
}

void BotController::CheckLight() {
    _move = _watcherController->GetCurrentLightType() == LightType::Green;
    _move ? _animationController->StartRunning() : _animationController->StartIdle();
    // At 75 percent attention and a maximum of 2 the next look is 0.5 s away; below 0 percent the
    // wait exceeds the maximum.
    _checkLightTime = Time::Now() + _checkLightMaxDuration * (1 - _iqPercent / 100);
}

void EnemyPositionRandomizer::OnCreate() {
    for (const Ref<EnemyController>& enemy : Object().GetAllInChildren<EnemyController>()) {
        SceneObject& object = enemy->Object();
        object.SetLocalPosition(object.LocalPosition() + Axis::Right * static_cast<float>(Random().Int(-1, 1)));
    }
}

void EnemyPositionRandomizer::RandomizePositionZ(SceneObject& object) {
    object.SetLocalPosition({Vec2{object.LocalPosition()}, _firstEnemyPosZ});
    _firstEnemyPosZ += _enemyGap;
}

} // namespace Game::Scripts::Controllers
