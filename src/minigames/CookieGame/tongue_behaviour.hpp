#pragma once

#include "engine/camera/camera.hpp"
#include "minigames/CookieGame/cookie_behaviour.hpp"
#include "minigames/CookieGame/needle_controller.hpp"
#include "minigames/CookieGame/ui_cookie_game.hpp"

namespace Game::Minigames::CookieGame::Scripts {

struct TongueValues {
    /// Hidden once the back is licked away.
    std::vector<Ref<SceneObject>> _hands;
    Ref<VirtualCamera> _tongueCam;
    Ref<NeedleController> _needle;
    Ref<Behaviours::CookieBehaviour> _cookie;
    /// From the point of the cookie under the finger to the tongue, in the world.
    Vec3 _offset;
    LayerMask _cookieLayer = AllLayers;
    /// Progress, out of 100, for each second of dragging over the cookie.
    float _lickMultiplier = 40;
    Ref<Renderer> _renderer;
};

/// Licks the back off the cookie wherever the finger drags over it, and then hands over to the needle.
class TongueBehaviour : public Behaviour, public Wired<TongueValues> {
public:
    static constexpr float LickedProgress = 100;

private:
    static constexpr float HandOverSeconds = 1;

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void Initialize();
    void OnPointerDown();
    void OnDragging();
    void Lick();
    void EndLicking();
    void HandOver();

    Ref<UICookieGame> _cookieUi;
    float _lickProgress = 0;
    bool _licking = false;
    bool _enabled = false;
    bool _canLick = false;
    Ref<Camera> _cam;
};

} // namespace Game::Minigames::CookieGame::Scripts
