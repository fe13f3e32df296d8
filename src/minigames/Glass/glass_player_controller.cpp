/*
 * Casts each tap as a ray into the scene; a hit on a pane that can be jumped to starts the
 * avatar's jump and swings the camera to that side. RespawnNewPlayer builds the next avatar and
 * lets the two follow cameras change places. The offsets read in OnAwake are the rest values that
 * later camera moves are measured from, so they must be taken before any of those moves. CanJump
 * is the gate between taps, and an accepted tap closes it.
 */
#include "minigames/Glass/glass_player_controller.hpp"

#include "engine/physics/physics.hpp"
#include "game/flow/in_game_controller.hpp"
#include "game/input/input_controller.hpp"
#include "game/main_game/timer_controller.hpp"
#include "game/tutorials/tutorial_controller.hpp"
#include "minigames/Glass/glass_controller.hpp"
#include "minigames/Glass/glass_player_behaviour.hpp"
#include "minigames/Glass/glass_stepping_level_behaviour.hpp"

namespace Game::Minigames::GlassStepping::Scripts {

void GlassPlayerController::OnAwake() {
    _camTrackedObjectOffset = _cam->aimOffset;
    _transposerFollowOfsett = _cam->followOffset;
    _camStartPos = _cam->Object();
    CurrentPlayer = _firstPlayer;
    CurrentPlayer->SetWaterSplashFxForNewPlayer(_waterSplashFx);
    CurrentPlayer->SetDustFxForNewPlayer(_dustFx);
    _mainCam = Camera::Main();
    EnableInput();
    _currentCam = _cam;
}

void GlassPlayerController::EnableInput() {
    InputController::PointerDown.Add(this, &GlassPlayerController::OnPointerDown);
}

void GlassPlayerController::DisableInput() {
    InputController::PointerDown.Remove(this, &GlassPlayerController::OnPointerDown);
}

void GlassPlayerController::OnPointerDown(Vec2 position) {
    // A level of another type gives null here, and the Finished check is then passed over.
    const auto level = InGameController::Instance()->CurrentLevel().As<GlassSteppingLevelBehaviour>();
    if (level && level->Finished)
        return;
    const RayHit hit = Physics::Raycast(_mainCam->RayThrough(position));
    if (!hit || hit.collider->Object().Tag() != GlassBehaviour::ColliderTag)
        return;
    const Ref<GlassBehaviour> glass = hit.Get<GlassBehaviour>();
    if (!glass || !glass->IsJumpable() || !CanJump)
        return;
    // Closed before the jump starts, so that one permission is worth one jump: a further tap stops
    // at the check above until CanJump is set again.
    CanJump = false;
    TutorialController::Instance()->StopActiveTutorial();
    ChangeStartCam();
    CurrentPlayer->Jump(glass);
    ChangeCamOffsetForJump(glass->IsRight());
}

void GlassPlayerController::ChangeStartCam() {
    if (!std::exchange(_startCamChanged, true))
        _cam->SetEnabled(true);
}

void GlassPlayerController::TweenFollowOffset(Vec3 to, float seconds) const {
    // A copy, so that a tween still running when ChangeCam picks the other camera keeps to the one
    // it began with.
    const Ref<VirtualCamera> cam = _currentCam;
    Tween::Value(
        cam, [cam] { return cam->followOffset; }, [cam](Vec3 offset) { cam->followOffset = offset; }, to, seconds);
}

void GlassPlayerController::ChangeCamOffsetForJump(bool isRight) {
    const Vec3 start = _transposerFollowOfsett;
    // Measured from the rest offset, so that jumps do not add up: with a rest of {0, 6, -3.2}, a
    // right pane gives x = 0.6 and a left one x = -0.6, whatever the last jump left.
    TweenFollowOffset({isRight ? JumpSideOffset : -JumpSideOffset, start.y, start.z}, JumpCamSeconds);
}

void GlassPlayerController::ChangeCamOffset(bool isDead) {
    const Vec3 start = _transposerFollowOfsett;
    TweenFollowOffset({start.x, start.y, isDead ? FallCamOffsetZ : start.z}, FallCamSeconds);
}

void GlassPlayerController::ChangeCam(Ref<GlassPlayerBehaviour> player) {
    const Ref<VirtualCamera> next = _currentCam == _cam ? _secondCam : _cam;
    const Ref<VirtualCamera> previous = next == _cam ? _secondCam : _cam;
    next->follow = nullptr;
    next->lookAt = nullptr;
    // The second camera is put where the first one stands now; for the first, this only writes its
    // own pose back.
    next->Object().SetPosition(_camStartPos->Position()).SetRotation(_camStartPos->Rotation());
    next->follow = player->Object();
    next->lookAt = player->Object();
    next->aimOffset = _camTrackedObjectOffset;
    // Jumps and falls have tweened this camera's offset since its last turn, so it starts again
    // from rest.
    next->followOffset = _transposerFollowOfsett;
    // Switched on before the other goes off, so that one of the two is enabled throughout.
    next->SetEnabled(true);
    previous->SetEnabled(false);
    _currentCam = next;
}

void GlassPlayerController::RespawnNewPlayer(bool withRetry) {
    if (!*TimerController::Timer && !withRetry)
        return;
    // The start point is a world position, but the avatar becomes a child of this object, hence
    // the conversion.
    SceneObject& avatar = Scene::Instantiate(_playerTemplate, Object(), {.at = Object().ToLocal(GetStartPoint())});
    CurrentPlayer = avatar.Get<GlassPlayerBehaviour>();
    CurrentPlayer->SetWaterSplashFxForNewPlayer(_waterSplashFx);
    CurrentPlayer->SetDustFxForNewPlayer(_dustFx);
    ChangeCam(CurrentPlayer);
    // Has to follow ChangeCam, which has just replaced _currentCam; the template builds its avatar
    // with an empty camera.
    CurrentPlayer->Initialize(_currentCam, {});
    GlassController::Instance()->Player = CurrentPlayer;
    CoroutineController::DoAfterGivenTime(ShowNextSeconds, {this, &GlassPlayerController::ShowNext});
}

void GlassPlayerController::Respawn() {
    _cam->followOffset.x = 0;
    TimerController::Instance()->ResetTimer();
    // One that has begun to fall is as good as dead: it cannot be stood up again where it is.
    if (CurrentPlayer->IsDead || CurrentPlayer->HasFallen())
        return RespawnNewPlayer(true);

    CurrentPlayer->KillTweens();
    _cam->follow = CurrentPlayer->Object();
    _cam->lookAt = CurrentPlayer->Object();
    CurrentPlayer->Initialize(_cam, {});
    CurrentPlayer->Object().SetPosition(GetStartPoint()).SetRotation(Object().Rotation());
    CurrentPlayer->ActivateRagdoll(false);
    CoroutineController::DoAfterGivenTime(ShowNextSeconds, {this, &GlassPlayerController::ShowNext});
    const Ref<GlassController> bridge = GlassController::Instance();
    bridge->SetCurrentDualIndex(0);
    bridge->ResetAllGlass();
}

void GlassPlayerController::ShowNext() {
    GlassController::Instance()->ShowNext();
}

} // namespace Game::Minigames::GlassStepping::Scripts
