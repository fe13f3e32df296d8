#pragma once

#include "engine/render/environment.hpp"
#include "minigames/CookieGame/cookie_behaviour.hpp"

/// The tea-party table of the cookie game, and the cookie with its shapes.
namespace Game::Minigames::CookieGame {

/// Where things stand on the table, in the level's space. The cloth is at y = 0.
struct TeaTable {
    /// The radius of a cookie.
    static constexpr float CookieRadius = 0.85f;
    /// The tin that the cookie comes out of.
    static constexpr Vec3 BoxSpot{2.6f, 0, 0.6f};
    /// Where the cookie is held up to be licked; the lick camera keeps this far from the cookie.
    static constexpr Vec3 LickSpot{0, 1.1f, -0.4f};
    static constexpr Vec3 LickCameraOffset{0, 0.75f, -3.9f};
    /// The plate on which the cookie is traced.
    static constexpr Vec3 PlateSpot{0, 0.07f, 1.6f};
    /// The player's stool, at the side of the table, and the guard behind it.
    static constexpr Vec3 SeatSpot{-2.2f, 0, 1.6f};
    static constexpr Vec3 GuardSpot{-2.9f, 0, 3.5f};
};

Sky TeaTableSky();
/// The gingham cloth and what stands on it around the middle.
void AddTeaTable(SceneObject& parent);

struct CookieShape {
    std::string name;
    /// Anticlockwise from above, within 0.62 m of the middle.
    std::vector<Vec2> outline;
};

/// The shapes that a cookie may be stamped with.
std::vector<CookieShape> CookieShapes();

/// Builds one stamped cookie under `cookie`, lying face up in the xz plane of `face`: broken into pieces, with its
/// outline of waypoints and crumbs, and the back layer that is licked away. Inactive until it is picked.
Scripts::Behaviours::CookieData& AddCookieShape(SceneObject& face, const CookieShape& shape);

/// A wooden hand in a sunflower cuff, its palm towards +z and its fingers up.
MeshPtr MittMesh();
/// The golden cookie of the offer, standing up and facing -z.
Shape GoldenCookieShape();
/// A round tin, open at the top, with a band of `band`.
Shape TinShape(Rgba color, Rgba band, float radius, float height);

} // namespace Game::Minigames::CookieGame
