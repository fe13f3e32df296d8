#pragma once

#include "engine/camera/virtual_camera.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/scene/scene.hpp"
#include "game/game.hpp"

namespace Game::Minigames::GlassStepping::Scripts {

class GlassPlayerBehaviour;

struct GlassPlayerControllerValues {
    /// The avatar placed in the scene.
    Ref<GlassPlayerBehaviour> _firstPlayer;
    /// Builds each avatar that follows; its root carries a `GlassPlayerBehaviour`.
    Template _playerTemplate;
    /// Both follow the avatar, each in turn after a fall; the first one shows the level from the first tap on.
    Ref<VirtualCamera> _cam;
    Ref<VirtualCamera> _secondCam;
    /// Where new avatars appear.
    Ref<SceneObject> _startPoint;
    /// Shared by all avatars.
    Ref<ParticleSystem> _waterSplashFx;
    Ref<ParticleSystem> _dustFx;
};

/// Turns taps on the current pair into jumps, and brings a new avatar, with a camera of its own, after each fall.
class GlassPlayerController : public SingletonBehaviour<GlassPlayerController>,
                              public Wired<GlassPlayerControllerValues> {
public:
    /// The living avatar.
    Ref<GlassPlayerBehaviour> CurrentPlayer;
    /// A tap may start a jump.
    bool CanJump = false;

    void EnableInput();
    void DisableInput();
    /// Makes the camera that is not in use follow `player`, from where the first camera stands, and cuts over to it.
    void ChangeCam(Ref<GlassPlayerBehaviour> player);
    /// Once: the first tap of the level leaves the opening view.
    void ChangeStartCam();
    void ChangeCamOffsetForJump(bool isRight);
    /// Closes in over a falling avatar, or goes back to the usual distance.
    void ChangeCamOffset(bool isDead);
    /// Acts only while the countdown runs, unless `withRetry`.
    void RespawnNewPlayer(bool withRetry);
    /// After a watched second chance: the countdown is refilled, and an avatar waits at the start.
    void Respawn();
    Vec3 GetStartPoint() const { return _startPoint->Position(); }
    Ref<VirtualCamera> CurrentCam() const { return _currentCam; }

private:
    static constexpr float JumpSideOffset = 0.6f;
    static constexpr float JumpCamSeconds = 0.5f;
    static constexpr float FallCamOffsetZ = -0.5f;
    static constexpr float FallCamSeconds = 0.75f;
    static constexpr float ShowNextSeconds = 2;

    void OnAwake() override;
    void OnDisable() override { DisableInput(); }
    void OnPointerDown(Vec2 position);
    void TweenFollowOffset(Vec3 to, float seconds) const;
    static void ShowNext();

    Ref<Camera> _mainCam;
    Ref<VirtualCamera> _currentCam;
    Vec3 _camTrackedObjectOffset;
    /// The first camera's own object, so always its current pose.
    Ref<SceneObject> _camStartPos;
    Vec3 _transposerFollowOfsett;
    bool _startCamChanged = false;
};

} // namespace Game::Minigames::GlassStepping::Scripts
