/*
 * Slides crumbs and cookie pieces to new local positions with tweens as the needle breaks them
 * loose.
 */
#include "minigames/CookieGame/cookie_parts.hpp"

namespace Game::Minigames::CookieGame::Scripts {

void NeedleWaypoint::BreakObject() {
    if (!_breakObject)
        return;
    Log::Info("name: " + _breakObject->Name());
    Tween::LocalMove(_breakObject, _newPos, _duration);
}

void CookiePiece::Break(Vec3 /*direction*/) {
    Break();
}

void CookiePiece::Break() {
    const Vec3 towardsMiddle = Normalized(Object().Parent()->Position() - Object().Position());
    // The vertical part is dropped, so a piece lying at +x slides along +x and stays level.
    const Vec3 away{-towardsMiddle.x, 0, -towardsMiddle.z};
    Tween::LocalMove(Object(), Object().LocalPosition() + _frce * away, BreakSeconds);
    if (_crumbs)
        _crumbs->Play();
    Log::Info("Piece break: " + Object().Name());
}

} // namespace Game::Minigames::CookieGame::Scripts
