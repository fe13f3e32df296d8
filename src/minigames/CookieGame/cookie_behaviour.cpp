/*
 * Starts a cookie round from the golden cookie offer to the moment licking can begin. Both answers
 * to the offer animate their box and call `StartGame`, which picks a random shape; after a delay
 * `Present` brings it into view, and `OnPresented` raises `Ready`. The transparency and
 * end-of-lick methods work on the picked shape, so they need `StartGame` to have run.
 */
#include "minigames/CookieGame/cookie_behaviour.hpp"

#include "engine/log/log.hpp"
#include "engine/platform/input.hpp"
#include "game/flow/in_game_controller.hpp"
#include "game/tutorials/tutorial_controller.hpp"

namespace Game::Minigames::CookieGame::Scripts::Behaviours {
namespace {

/// At this scale the stamped shape shows its true size; it stands a little smaller while the back is still on.
constexpr float FullShapeScale = 100;
constexpr float LickedShapeScale = 95;

} // namespace

void CookieBehaviour::OfferGoldenCookie() {
    _level = InGameController::Instance()->CurrentLevel().As<CookieGameLevelBehaviour>();
    // If the current level is of another type, no panel opens and the round doesn't start from
    // here.
    if (_level)
        _level->OpenGoldenCookieRewardedPanel({this, &CookieBehaviour::OnGoldenCookieAdWatched},
                                              {this, &CookieBehaviour::OnGoldenCookieAdNotWatched});
}

void CookieBehaviour::OnUpdate() {
    if (Input::WasPressed(Key::N))
        OfferGoldenCookie();
}

void CookieBehaviour::OnGoldenCookieAdWatched() {
    constexpr Vec3 CoverAway{0, 5, 0};
    Tween::Move(_goldenBoxCover, CoverAway, BoxSeconds).OnComplete(this, [this] { _goldenBoxCover->SetActive(false); });
    const SceneObject& box = _box->Object();
    // The golden box takes the place and rotation of the ordinary one, after the same delay that
    // `Present` waits for.
    Tween::Move(_goldenCookieBox, box.Position(), BoxSeconds).Delay(PresentDelaySeconds);
    Tween::Rotation(_goldenCookieBox, box.Euler(), BoxSeconds).Delay(PresentDelaySeconds);
    StartGame();
}

void CookieBehaviour::OnGoldenCookieAdNotWatched() {
    // The ordinary box is shown, while the golden cookie leaves and is hidden on arrival.
    _box->Object().SetActive(true);
    Tween::Move(_goldenCookie, _goldenCookieMovePoint->Position(), BoxSeconds).OnComplete(this, [this] {
        _goldenCookie->SetActive(false);
    });
    StartGame();
}

void CookieBehaviour::StartGame() {
    constexpr Vec3 HandsAway{0, -5, 0};
    Tween::Move(_goldenBoxHands, HandsAway, BoxSeconds);
    _goldenParticle->SetActive(false);

    // Hides every shape first, so that only the picked one shows.
    for (const Ref<CookieData>& shape : _cookieDatas)
        shape->Object().SetActive(false);
    // With no shapes the round stops here: `Present` is never scheduled and `Ready` isn't raised.
    if (_cookieDatas.empty())
        return Log::Error("CookieBehaviour has no cookie shape to present.");
    _cookieData = _cookieDatas[static_cast<std::size_t>(Random().Int(0, static_cast<int>(_cookieDatas.size())))];
    _cookieData->Object().SetActive(true);
    _tongueCam->follow = Object();
    _cookieData->BackRenderer->Object().SetActive(false);

    CoroutineController::DoAfterGivenTime(PresentDelaySeconds, {this, &CookieBehaviour::Present});
    // `UpdateCookieTransparency` fades this shape's back through the stored reference.
    _backMaterial = _cookieData->BackRenderer;
    // The shape stays at 95 until `EndLickPhase` sets it to 100.
    _cookieData->InObject->SetLocalScale(LickedShapeScale);
}

void CookieBehaviour::Present() {
    constexpr float CenteredY = 0.5f;
    _cookieData->BackRenderer->Object().SetActive(true);
    Tween::Move(_holdHands, _holdPoint->Position(), PresentSeconds);
    const Ref<VirtualCamera> camera = _tongueCam;
    Tween::Value(
        camera, [camera] { return camera->screenPosition.y; }, [camera](float y) { camera->screenPosition.y = y; },
        CenteredY, PresentSeconds);
    Tween::Move(Object(), _targetTransform->Position(), PresentSeconds);
    // The moves and this rotation last equally long, so its completion stands for the whole
    // presentation.
    Tween::Rotation(Object(), _targetTransform->Euler(), PresentSeconds)
        .OnComplete(this, &CookieBehaviour::OnPresented);
}

void CookieBehaviour::OnPresented() {
    Ready.Raise();
    TutorialController::Instance()->Play(TutorialType::Drag, {}, "DRAG TO LICK", 1);
}

void CookieBehaviour::UpdateCookieTransparency(float alpha) {
    // Takes alpha from 0 to 255 and scales it to 0 to 1: 51 gives 0.2.
    _backMaterial->SetColor(Colors::White.WithAlpha(alpha / 255));
}

void CookieBehaviour::EndLickPhase() {
    _cookieData->InObject->SetLocalScale(FullShapeScale);
    _cookieData->BackRenderer->Object().SetActive(false);
}

} // namespace Game::Minigames::CookieGame::Scripts::Behaviours
