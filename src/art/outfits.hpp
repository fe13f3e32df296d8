#pragma once

#include "art/skeleton.hpp"
#include "engine/render/mesh.hpp"

namespace Art {

/// The material's colour paints the jersey and cap, the soldier's coat, or the suit.
enum class Outfit { Contestant, Player, Soldier, Suit };

/// The whole figure as one skinned mesh, with coarser ones for the distance.
const MeshPtr& MeshOf(Outfit outfit);
/// A limb on its own, hanging straight down from the origin: `root` is an arm or an upper leg.
MeshPtr LimbMeshOf(Outfit outfit, Bone root);

/// Where the soldier's cork gun ends, in the right hand's space. It points on along the forearm.
inline const Vec3 GunMuzzle{0, -0.72f, 0.07f};

/// The parts of a figure's texture that are not its face are plain; this is one of them.
inline const Vec2 PlainSpot{0.03f, 0.5f};

} // namespace Art
