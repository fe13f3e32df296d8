/*
 * Holds one biscuit and swings the lid above it. `OnCreate` stores the closed pose of the lid and
 * the home position of the tin, which closing, dealing and the trip home all return to. Dealing
 * replaces the biscuit and its `LineCreator`, which opening then draws and closing clears.
 */
#include "minigames/MatchGame/cookie_behaviour.hpp"

namespace Game::Minigames::MatchGame::Scripts::Behaviours {
namespace {

constexpr float ReturnSeconds = 0.5f;

} // namespace

void CookieBehaviour::OnCreate() {
    _coverDefaultPos = _cover->LocalPosition();
    _coverDefaultRot = _cover->LocalEuler();
    _startPos = Object().Position();
}

void CookieBehaviour::OpenCover(Action callback) {
    // The reference is empty until a biscuit has been dealt. Drawing again here takes the points
    // from where the biscuit now stands, after any half turn.
    if (LineCreator)
        LineCreator->CreateLine();
    Tween::LocalRotation(_cover, _openOpenRot, _coverOpenDuration).Ease(_openEase).OnComplete(std::move(callback));
}

void CookieBehaviour::CloseCover(Action callback) {
    // The outline of the biscuit that the lid closes on: a new deal may have put another one in the tin meanwhile.
    const Ref<Behaviours::LineCreator> closedOn = LineCreator;
    Tween::LocalRotation(_cover, _coverDefaultRot, _coverCloseDuration)
        .Ease(_closeEase)
        .OnComplete(this, [callback, closedOn] {
            callback();
            if (closedOn)
                closedOn->ClearLine();
        });
}

void CookieBehaviour::SetCookieData(const CookieData& data) {
    if (_curentCookie)
        _curentCookie->Destroy();
    CookieType = data.CookieType;
    SceneObject& cookie = Scene::Instantiate(data.Cookie, Object());
    if (CookieType == CookieType::TRIANGLE || CookieType == CookieType::UMBRELLA)
        cookie.SetEuler({0, 180, 0});
    _curentCookie = cookie;
    LineCreator = cookie.GetInChildren<Behaviours::LineCreator>();
    // The lid is set without a tween, so the new biscuit is hidden at once.
    _cover->SetLocalPosition(_coverDefaultPos);
    _cover->SetLocalEuler(_coverDefaultRot);
}

void CookieBehaviour::MoveToStartPos(Action callback) {
    Tween::Move(Object(), _startPos, ReturnSeconds).OnComplete(std::move(callback));
}

} // namespace Game::Minigames::MatchGame::Scripts::Behaviours
