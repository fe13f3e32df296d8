#pragma once

#include "engine/render/environment.hpp"
#include "engine/scene/scene_object.hpp"

/// The scenery of the glass bridge, which no rule touches. The bridge runs along +z at a height of 0, from the start
/// shelf's edge to the far shelf's.
namespace Game::GlassSet {

inline constexpr float StartEdgeZ = 0.9f;
inline constexpr float FarEdgeZ = 15.9f;
/// Where avatars appear, on the start shelf.
inline constexpr float StartMatZ = -0.8f;
/// Deeper below the bridge than the following camera rides above the avatar, so that the camera, which falls with a
/// fallen avatar until the splash, ends up under the bridge looking down on the water and not in a pane's frame.
inline constexpr float WaterY = -10.5f;
inline constexpr float TankFloorY = -13.7f;
inline constexpr float RoomFloorY = -14.3f;
inline constexpr float TankHalfWidth = 4.6f;
inline constexpr float TankNearZ = 1.3f;
inline constexpr float TankFarZ = 15.5f;
/// The panels' outer edges; the rails run just outside them.
inline constexpr float BridgeHalfWidth = 1.45f;

Engine::Sky GlassSky();
/// The room, the two shelves and the tank, with the tank's floor on the ground layer.
void AddRoom(Engine::SceneObject& level);
/// The frame that holds the panels at these distances along the bridge.
void AddBridgeFrame(Engine::SceneObject& bridge, const std::vector<float>& pairZ, float paneHalfWidth,
                    float paneHalfDepth, float paneX);

} // namespace Game::GlassSet
