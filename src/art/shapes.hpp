#pragma once

#include "art/palette.hpp"
#include "engine/render/renderer.hpp"

/// Rounded primitives, white and centred on the origin unless they say otherwise. Round ones stand along the y axis.
/// `sides` is the number of faces around: spend them on what is close to the camera.
namespace Art::Shapes {

/// `steps` is the number of faces across half of an edge's curve; 0 gives a single, smoothly shaded bevel.
Shape RoundedBox(Vec3 size, float radius, int steps = 0);
Shape Sphere(float radius, int sides = 12);
/// The upper half of a sphere, open below.
Shape Dome(float radius, int sides = 12);
/// `height` is from end to end.
Shape Capsule(float radius, float height, int sides = 10);
Shape Cylinder(float radius, float height, float bevel, int sides = 14);
/// Its foot is on the origin.
Shape Cone(float radius, float height, int sides = 12);
/// Lies in the xz plane. Part of a ring starts at +z and turns towards +x.
Shape Torus(float radius, float thickness, int sides = 20, int tubeSides = 8, float degrees = 360);
/// Turns a profile of (radius, height) points, from the bottom up around the outside, about the y axis. Sharp corners
/// of the profile stay sharp.
Shape Lathe(const std::vector<Vec2>& profile, int sides = 14, float degrees = 360);
/// A capsule from one point to another.
Shape Rod(Vec3 from, Vec3 to, float radius, int sides = 8);
/// A hose along a path, open at both ends.
Shape Tube(const std::vector<Vec3>& path, float radius, int sides = 8);
/// A slab cut to an outline in the xz plane. The outline may be concave but must not cross itself. Texture coordinates
/// are x and z.
Shape Slab(std::vector<Vec2> outline, float thickness, float bevel);

// Flat things in the xz plane, facing up.

/// The texture is repeated `tiles` times along x and z.
Shape Ground(Vec2 size, Vec2 tiles = {1, 1});
Shape Disc(float radius, int sides = 24);
Shape Ring(float innerRadius, float outerRadius, int sides = 32);
Shape Flat(std::vector<Vec2> outline);

// Outlines for `Slab` and `Flat`.

std::vector<Vec2> CircleOutline(float radius, int sides = 24);
std::vector<Vec2> StarOutline(float outerRadius, float innerRadius, int points = 5);
/// Replaces each corner by a curve that begins `radius` before it.
std::vector<Vec2> Rounded(const std::vector<Vec2>& outline, float radius, int steps = 3);

} // namespace Art::Shapes

namespace Art {

/// Adds a child that draws a mesh.
MeshRenderer& AddMesh(SceneObject& parent, std::string name, MeshPtr mesh, const Placement& placement = {},
                      Material material = {});
MeshRenderer& AddMesh(SceneObject& parent, std::string name, const Shape& shape, const Placement& placement = {},
                      Material material = {});

} // namespace Art
