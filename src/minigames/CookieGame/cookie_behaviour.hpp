#pragma once

#include "engine/camera/virtual_camera.hpp"
#include "engine/render/renderer.hpp"
#include "minigames/CookieGame/cookie_game_level_behaviour.hpp"
#include "minigames/CookieGame/cookie_parts.hpp"

namespace Game::Minigames::CookieGame::Scripts::Behaviours {

struct CookieDataValues {
    /// The stamped shape.
    Ref<SceneObject> InObject;
    /// The layer on the back that is licked away.
    Ref<Renderer> BackRenderer;
    /// The first of the outline.
    Ref<Scripts::NeedleWaypoint> NeedleWaypoint;
};

/// One of the shapes that a cookie can be stamped with.
class CookieData : public Component, public CookieDataValues {
public:
    explicit CookieData(const CookieDataValues& values) : CookieDataValues(values) {}
};

struct CookieValues {
    /// The camera of the licking.
    Ref<VirtualCamera> _tongueCam;
    /// Where the cookie is held to be licked.
    Ref<SceneObject> _targetTransform;
    /// The hands that hold the cookie, and where they hold it.
    Ref<SceneObject> _holdHands;
    Ref<SceneObject> _holdPoint;
    /// The plain box, shown when the offer is declined.
    Ref<Renderer> _box;
    std::vector<Ref<CookieData>> _cookieDatas;
    Ref<SceneObject> _goldenCookie;
    Ref<SceneObject> _goldenCookieBox;
    Ref<SceneObject> _goldenBoxCover;
    Ref<SceneObject> _goldenBoxHands;
    Ref<SceneObject> _goldenParticle;
    Ref<SceneObject> _goldenCookieMovePoint;
};

/// The cookie: it comes out of a box, plain or golden as the offer went, with one of its shapes picked at random, and
/// is held up to be licked.
class CookieBehaviour : public Behaviour, public Wired<CookieValues> {
public:
    static constexpr float PresentSeconds = 1.5f;

    /// The cookie is in place for licking.
    Event<> Ready;

    Ref<NeedleWaypoint> GetNeedleWaypoint() const { return _cookieData->NeedleWaypoint; }
    /// From 0, clear, to 255.
    void UpdateCookieTransparency(float alpha);
    void EndLickPhase();

private:
    static constexpr float BoxSeconds = 1;
    static constexpr float PresentDelaySeconds = 0.5f;

    void OnStart() override { OfferGoldenCookie(); }
    void OnUpdate() override;
    void OfferGoldenCookie();
    void OnGoldenCookieAdWatched();
    void OnGoldenCookieAdNotWatched();
    void StartGame();
    void Present();
    void OnPresented();

    Ref<CookieData> _cookieData;
    /// Whose material is the back layer's own.
    Ref<Renderer> _backMaterial;
    Ref<CookieGameLevelBehaviour> _level;
};

} // namespace Game::Minigames::CookieGame::Scripts::Behaviours
