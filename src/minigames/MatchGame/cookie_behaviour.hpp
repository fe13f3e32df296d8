#pragma once

#include "minigames/MatchGame/cookie_data.hpp"
#include "minigames/MatchGame/line_creator.hpp"

namespace Game::Minigames::MatchGame::Scripts::Behaviours {

struct CookieValues {
    /// The lid, turning on its hinge.
    Ref<SceneObject> _cover;
    /// Local Euler angles of the lid when it stands open.
    Vec3 _openOpenRot;
    float _coverOpenDuration = 0.5f;
    float _coverCloseDuration = 0.5f;
    Ease _openEase = Ease::Flash;
    Ease _closeEase = Ease::Flash;
    /// A small hand shown while the lid opens.
    Ref<SceneObject> _hand;
};

/// One tin of the board, which hides the biscuit dealt to it under a hinged lid.
class CookieBehaviour : public Behaviour, public Wired<CookieValues> {
public:
    Behaviours::CookieType CookieType = CookieType::STAR;
    /// The outline of the biscuit that it holds.
    Ref<Behaviours::LineCreator> LineCreator;

    Vec3 HandPosition() const { return _hand->Position(); }
    /// Draws the outline at once, and calls back when the lid is open.
    void OpenCover(Action callback);
    /// Clears the outline once the lid is shut, after the callback.
    void CloseCover(Action callback);
    /// Puts a new biscuit of that kind in the tin, and shuts the lid at once.
    void SetCookieData(const CookieData& data);
    void MoveToStartPos(Action callback);
    void HandShowHide(bool isShown) { _hand->SetActive(isShown); }

    Ref<SceneObject> CurrentCookie() const { return _curentCookie; }
    Ref<SceneObject> Cover() const { return _cover; }

private:
    void OnCreate() override;

    Vec3 _coverDefaultPos;
    Vec3 _coverDefaultRot;
    Ref<SceneObject> _curentCookie;
    Vec3 _startPos;
};

} // namespace Game::Minigames::MatchGame::Scripts::Behaviours
