/*
 * Sums the signed volume of each mesh's triangles and compares it with the known volume of the
 * solid, which shows up holes and faces turned inwards.
 */
#include "art/shapes.hpp"

#include <gtest/gtest.h>

using namespace Art;

namespace {

/// Right only for a closed surface whose triangles all face outwards.
float VolumeOf(const Shape& shape) {
    float volume = 0;
    for (std::size_t at = 0; at < shape.indices.size(); at += 3) {
        const auto corner = [&](std::size_t index) {
            // A closed surface gives the same sum from any origin. The shift shows up holes as
            // well: a missing face whose plane runs through the origin would add nothing to miss.
            return shape.vertices[shape.indices[at + index]].position + 5.0f;
        };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(Shapes, AreClosedAndFaceOutwards) {
    const std::vector<Vec2> clockwiseEll{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    // The capsule's 3 is its whole height, a unit sphere and a middle of length 1. The torus's 1
    // is the thickness of its tube: 2 * Pi^2 * 2 * 0.5^2 = Pi^2.
    const std::tuple<const char*, Shape, float> cases[] = {
        {"bevelled box", Shapes::RoundedBox({1, 2, 3}, 0.05f), 6},
        {"rounded box", Shapes::RoundedBox({1, 2, 3}, 0.05f, 2), 6},
        {"mirrored box", Shape{}.Add(Shapes::RoundedBox({1, 2, 3}, 0.05f), {.scale = {-1, 1, 1}}), 6},
        {"sphere", Shapes::Sphere(1, 40), 4 * Pi / 3},
        {"capsule", Shapes::Capsule(1, 3, 40), 4 * Pi / 3 + Pi},
        {"cylinder", Shapes::Cylinder(1, 2, 0.02f, 40), 2 * Pi},
        {"torus", Shapes::Torus(2, 1, 40, 40), Pi * Pi},
        {"concave slab", Shapes::Slab(clockwiseEll, 1, 0.02f), 3},
    };
    for (const auto& [name, shape, volume] : cases)
        EXPECT_NEAR(VolumeOf(shape), volume, volume * 0.02f) << name;
}

} // namespace
