#pragma once

#include "engine/particles/particle_system.hpp"
#include "game/game.hpp"

namespace Game::Minigames::CookieGame::Scripts {

struct NeedleWaypointValues {
    Ref<class NeedleWaypoint> PreviousWaypoint;
    Ref<class NeedleWaypoint> NextWaypoint;
    bool IsEndWaypoint = false;
    /// The object whose children are the whole outline, in the order of tracing.
    Ref<SceneObject> _parent;
    /// A crumb that slides out when the needle passes.
    Ref<SceneObject> _breakObject;
    /// The crumb's local position once it has slid out.
    Vec3 _newPos;
    float _duration = 0.25f;
};

/// A point of a shape's outline.
class NeedleWaypoint : public Component, public Wired<NeedleWaypointValues> {
public:
    Ref<NeedleWaypoint> Previous() const { return PreviousWaypoint; }
    Ref<NeedleWaypoint> Next() const { return NextWaypoint; }
    bool IsEnd() const { return IsEndWaypoint; }
    Ref<SceneObject> Parent() const { return _parent; }
    void BreakObject();
};

struct CookiePieceValues {
    /// Where it lies in the whole cookie.
    Vec3 _position;
    /// Metres that it slides away from the middle of its parent.
    float _frce = 0.05f;
    /// Crumbs that fly off as it cracks away; optional.
    Ref<ParticleSystem> _crumbs;
};

/// A piece of the cookie that cracks away when the needle is held too long beside it.
class CookiePiece : public Component, public Wired<CookiePieceValues> {
public:
    static constexpr float BreakSeconds = 0.25f;

    /// Away from its parent's middle, in the horizontal plane; the direction given is not used.
    void Break(Vec3 direction);
    void Break();
};

} // namespace Game::Minigames::CookieGame::Scripts
