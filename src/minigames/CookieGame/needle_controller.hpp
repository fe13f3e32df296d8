#pragma once

#include "engine/camera/virtual_camera.hpp"
#include "engine/render/renderer.hpp"
#include "game/flow/victim_level_end_controller.hpp"
#include "minigames/CookieGame/cookie_parts.hpp"
#include "minigames/CookieGame/cookie_soldier.hpp"

namespace Game::Minigames::CookieGame::Scripts {

struct NeedleValues {
    Ref<SceneObject> _needleTransform;
    Ref<SceneObject> _needleParticle;
    /// Under the needle; it shakes along its local x while the needle is held.
    Ref<SceneObject> _vibrationTransform;
    /// Metres a second towards the next waypoint.
    float _needleSpeed = 2;
    /// Every press may last a random time between these, in game seconds; a press held longer cracks the cookie.
    float _minMoveTime = 0.5f;
    float _maxMoveTime = 2.5f;
    Ref<SceneObject> _cookie;
    /// Where the cookie lies while it is traced.
    Ref<SceneObject> _cookieTransform;
    Ref<VirtualCamera> _vCamNormal;
    Ref<VirtualCamera> _vCamDefeat;
    Ref<CookieSoldier> _cookieSoldier;
    /// Metres, and seconds for each swing.
    float _needleVibrationAmount = 0.05f;
    float _needleVibrationDuration = 0.1f;
    Material _lineRendererMaterial{.shading = Shading::Unlit};
    /// Added to each waypoint's position, in the world.
    Vec3 _lineOffset;
    /// The width of the outline, in metres.
    float _lineScale = 0.08f;
    Ref<SceneObject> _needleHand;
};

/// Traces the cookie's outline while the finger is held, press by press; it must start disabled, and the tongue
/// enables it. Releasing is always safe.
class NeedleController : public Behaviour, public Wired<NeedleValues> {
public:
    static constexpr float ReachedDistance = 0.1f;
    static constexpr float HapticIntervalSeconds = 0.25f;

    static inline Event<> OnLevelSuccess;
    static inline Event<> OnLevelFailed;

    bool NeedleCanMove = false;

    void SetWaypoint(Ref<NeedleWaypoint> waypoint);
    bool IsGameEnded() const { return _isGameEnded; }

private:
    static constexpr float SetUpSeconds = 2;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnUpdate() override;

    void OnCookieInPlace();
    void OnPointerDown();
    void OnPointerUp();
    void SetVibrationSpeed(float factor);
    /// Returns whether the current waypoint was reached.
    bool StepTowardsWaypoint(float pressSeconds);
    void OnWaypointReached();
    void DrawLine();
    void Fail();
    Routine Defeat();

    Ref<NeedleWaypoint> _currentWaypoint;
    bool _isTouching = false;
    double _moveTime = 0;
    float _validMoveTime = 0;
    TweenHandle _virationTween;
    float _vibrationSpeed = 0;
    std::vector<Ref<CookiePiece>> _cookiePieces;
    Ref<VictimLevelEndController> _victimLevelEndController;
    bool _isGameEnded = false;
    bool _isNeedleInHand = false;
};

} // namespace Game::Minigames::CookieGame::Scripts
