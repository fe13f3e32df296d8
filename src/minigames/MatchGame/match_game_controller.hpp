#pragma once

#include "engine/camera/virtual_camera.hpp"
#include "engine/particles/particle_system.hpp"
#include "minigames/MatchGame/cookie_behaviour.hpp"
#include "minigames/MatchGame/timer.hpp"

namespace Game::Minigames::MatchGame::Scripts {

struct MatchGameValues {
    Ref<Behaviours::Timer> _timer;
    /// The shapes that a board may deal; at least half as many as there are tiles.
    std::vector<Behaviours::CookieData> _cookieDatas;
    /// The tiles still in play.
    std::vector<Ref<Behaviours::CookieBehaviour>> _cookieBehaviours;
    LayerMask _cookieLayer = AllLayers;
    /// Where matched tiles go.
    Ref<SceneObject> _matchTransform;
    float _matchMoveDuration = 0.5f;
    /// Unset, a match moves with the tweens' default ease.
    std::optional<Ease> _matchMoveEase;
    /// Boards still to clear.
    int _roundCount = 2;
    /// The big hand that visits each tapped tile.
    Ref<SceneObject> _moveHand;
    /// Goes off at the match point when a pair lands there.
    Ref<ParticleSystem> _matchEffect;
    /// The view that the level opens on, before it gives way to the board's.
    Ref<VirtualCamera> _introCamera;
};

/// Runs the memory match: deals the shapes in pairs, shows them for a moment, and lets the player open two tiles at a
/// time. Two cleared boards win the level; the countdown running out loses it.
class MatchGameController : public Behaviour, public Wired<MatchGameValues> {
public:
    static constexpr const char* HintText = "Tap To Match";

    /// Deals the shapes anew over the tiles in play, and shows them for a second of real time.
    void Init();
    void OnPointerDown(Vec2 position);

    bool IsCanInput = false;
    bool IsGameOver() const { return _gameOver; }
    Ref<Behaviours::CookieBehaviour> FirstCookie() const { return _firstCookie; }
    const std::vector<Ref<Behaviours::CookieBehaviour>>& CookieBehaviours() const { return _cookieBehaviours; }
    int RoundCount() const { return _roundCount; }

private:
    static constexpr float HandMoveSeconds = 0.5f;
    static constexpr float PreviewSeconds = 1;
    static constexpr float TimeOutDelay = 0.25f;
    static constexpr float RayLength = 10000;
    static constexpr float IntroSeconds = 0.1f;

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;

    void StartGame();
    void EndPreview();
    Ref<Behaviours::CookieBehaviour> TileAt(Vec2 position) const;
    void MoveHand(Ref<Behaviours::CookieBehaviour> cookie, Action callback);
    void OnFirstOpened(Ref<Behaviours::CookieBehaviour> cookie);
    void Judge(Ref<Behaviours::CookieBehaviour> first, Ref<Behaviours::CookieBehaviour> second);
    void Match(Ref<Behaviours::CookieBehaviour> first, Ref<Behaviours::CookieBehaviour> second);
    void OnPairMatched(Ref<Behaviours::CookieBehaviour> first, Ref<Behaviours::CookieBehaviour> second);
    void Win();
    /// Brings every tile back from the match point, and deals again once the first is home.
    void DealNewBoard();
    void TimeOut();

    Vec3 _handStartPosition;
    Ref<Behaviours::CookieBehaviour> _firstCookie;
    bool _gameOver = false;
};

} // namespace Game::Minigames::MatchGame::Scripts
