/*
 * Builds the scenery around the duel from simple solids: a platform, two tracks, two trains, a
 * canopy, lamps and a room full of toys. Parts are gathered with their colours and places into a
 * `Shape`, which `AddMesh` then hangs under the station as one mesh. The pieces meet only because
 * they share heights: the platform's top is y = 0, the tracks lie below it on either side, and the
 * room's floor is at y = -1.2. The trains alone get a behaviour here, so they are objects of their
 * own.
 */
#include "art/props.hpp"
#include "art/shapes.hpp"
#include "minigames/SlapGame/slap_game_template.hpp"
#include "minigames/SlapGame/subway_train_movement.hpp"

namespace Game::Minigames::SlapMiniGame {
namespace {

using namespace Shapes;

// The tracks mirror each other at x = 3.2 and x = -3.2, and the trains are placed from the same
// two constants, so a change here moves both together.
constexpr float TrackX = 3.2f;
constexpr float RailTop = -0.62f;
/// Sleepers are laid only as far as the fog lets them be seen.
constexpr float TrackFrom = -12;
constexpr float TrackTo = 60;
constexpr Rgba Paving = Rgba::Hex(0xCDE8F6);
constexpr Rgba Stone = Rgba::Hex(0xF2F8FC);

// The box is 1.2 high and centred at -0.6, so it reaches from the floor up to y = 0. The flat
// layers above it are 0.002 apart (paving, then lines, then court), because surfaces at one height
// would flicker through each other. The edge stripes and the cross lines can share 0.004, since
// the lines end 0.05 short of the stripes.
void AddPlatform(SceneObject& parent) {
    Shape platform;
    platform.Add(RoundedBox({2 * PlatformHalfWidth, 1.2f, PlatformLength}, 0.06f), Palette::Navy,
                 {.at = {0, -0.6f, 0}});
    platform.Add(Ground({2 * PlatformHalfWidth - 0.5f, PlatformLength - 0.2f}), Paving, {.at = {0, 0.002f, 0}});
    for (const float side : {-1.0f, 1.0f})
        platform.Add(Ground({0.2f, PlatformLength - 0.2f}), Palette::Sunflower,
                     {.at = {side * (PlatformHalfWidth - 0.15f), 0.004f, 0}});
    // Paving, in squares of two shades.
    for (float z = -PlatformLength / 2 + 0.8f; z < PlatformLength / 2; z += 1.6f)
        platform.Add(Ground({2 * PlatformHalfWidth - 0.6f, 0.06f}), Stone, {.at = {0, 0.004f, z}});
    // The painted court of the duel, with a spot for each side.
    const auto court = [&](Vec2 size, float width, Rgba color, Vec3 at) {
        // `size` holds half extents, so {0.75, 1.35} gives a court of 1.5 by 2.7.
        const std::vector<Vec2> outer =
            Rounded({{-size.x, -size.y}, {size.x, -size.y}, {size.x, size.y}, {-size.x, size.y}}, 0.2f);
        // Each edge of the outline becomes a thin strip, and the modulo joins the last point to
        // the first to close the loop.
        for (std::size_t corner = 0; corner < outer.size(); ++corner) {
            const Vec2 from = outer[corner];
            const Vec2 to = outer[(corner + 1) % outer.size()];
            const Vec2 middle = (from + to) / 2.0f;
            const float length = glm::distance(from, to);
            // An unturned strip runs along z, so the angle is measured from +z towards +x: an edge
            // along +z gives 0 degrees, one along +x gives 90. The strip is also lengthened by its
            // own width, which closes the gaps where two edges meet at an angle.
            const float turn = glm::degrees(std::atan2(to.x - from.x, to.y - from.y));
            platform.Add(Ground({width, length + width}), color,
                         {.at = at + Vec3{middle.x, 0, middle.y}, .turn = {0, turn, 0}});
        }
    };
    court({0.75f, 1.35f}, 0.05f, Palette::Coral, {0, 0.006f, 0});
    platform.Add(Ring(0.2f, 0.25f), Palette::Violet, {.at = {0, 0.006f, 0.55f}});
    platform.Add(Ring(0.2f, 0.25f), Palette::Sunflower, {.at = {0, 0.006f, -0.85f}});
    AddMesh(parent, "Platform", platform).castsShadow = false;
}

void AddLamps(SceneObject& parent) {
    Shape lamps;
    for (const float side : {-1.0f, 1.0f})
        for (const float z : {0.0f, 6.0f, 12.0f}) {
            // Heights are offsets from the foot. The post spans 0 to 1.8, and the ball at 1.9
            // reaches down to 1.78, so it covers the post's end.
            const Vec3 foot{side * 1.6f, 0, z};
            lamps.Add(Cylinder(0.04f, 1.8f, 0.01f, 8), Palette::Navy, {.at = foot + Vec3{0, 0.9f, 0}});
            lamps.Add(Sphere(0.12f, 10), Palette::Sunflower, {.at = foot + Vec3{0, 1.9f, 0}});
            lamps.Add(Cylinder(0.1f, 0.05f, 0.01f, 10), Palette::Navy, {.at = foot + Vec3{0, 0.025f, 0}});
        }
    // The glow belongs to the mesh, so the posts share it with the lamps.
    AddMesh(parent, "Lamps", lamps, {}, {.glow = 0.15f}).castsShadow = false;
}

// Adds to the caller's shape, so both tracks can end up in one mesh. The layers sink into each
// other to leave no gaps: the bed ends at -0.72, the sleepers span -0.74 to -0.66, and the rails
// start at -0.69.
void AddTrack(Shape& tracks, float x) {
    tracks.Add(RoundedBox({2.6f, 0.3f, TrackTo - TrackFrom}, 0.1f), Palette::Wood.Darker(0.25f),
               {.at = {x, RailTop - 0.25f, (TrackFrom + TrackTo) / 2}});
    const Shape sleeper = RoundedBox({1.9f, 0.08f, 0.24f}, 0.03f);
    // From -12 to 60 in steps of 0.7 this lays 103 sleepers, the last at about 59.4.
    for (float z = TrackFrom; z < TrackTo; z += 0.7f)
        tracks.Add(sleeper, Palette::Wood.Darker(0.45f), {.at = {x, RailTop - 0.08f, z}});
    for (const float side : {-0.6f, 0.6f})
        tracks.Add(RoundedBox({0.09f, 0.1f, TrackTo - TrackFrom}, 0.02f), Rgba::Hex(0x9AA3B5),
                   {.at = {x + side, RailTop - 0.02f, (TrackFrom + TrackTo) / 2}});
}

// The origin is at the middle of the carriage, near the bottom of the wheels, so a train can be
// placed by its track's height. The nose is at +z.
Shape Carriage(Rgba body, bool hasNose) {
    constexpr float Length = 4.6f;
    constexpr float Height = 2.3f;
    Shape carriage;
    // The body spans 0.35 to 2.65 and the roof starts at 2.625, so they overlap. The band and
    // windows are set slightly wider than the body, or its sides would hide them.
    carriage.Add(RoundedBox({2.3f, Height, Length}, 0.3f, 2), body, {.at = {0, Height / 2 + 0.35f, 0}});
    carriage.Add(RoundedBox({2.1f, 0.25f, Length - 0.3f}, 0.1f), Palette::Cream, {.at = {0, Height + 0.45f, 0}});
    carriage.Add(RoundedBox({2.36f, 0.18f, Length - 0.2f}, 0.06f), Palette::Cream, {.at = {0, 0.95f, 0}});
    for (const float side : {-1.0f, 1.0f}) {
        for (const float z : {-1.5f, 0.0f, 1.5f})
            carriage.Add(RoundedBox({0.06f, 0.8f, 1.0f}, 0.05f), Palette::Ink.Lighter(0.25f),
                         {.at = {side * 1.16f, 1.75f, z}});
        // A cylinder stands upright until it is turned; 90 degrees about z lays its axis across
        // the carriage.
        for (const float z : {-1.6f, 1.6f})
            carriage.Add(Cylinder(0.32f, 0.14f, 0.04f, 10), Palette::Ink,
                         {.at = {side * 0.95f, 0.3f, z}, .turn = {0, 0, 90}});
    }
    if (hasNose) {
        carriage.Add(RoundedBox({2.1f, 1.0f, 0.1f}, 0.05f), Palette::Ink.Lighter(0.25f),
                     {.at = {0, 1.85f, Length / 2 + 0.02f}});
        for (const float side : {-0.7f, 0.7f})
            carriage.Add(Sphere(0.14f, 8), Palette::Sunflower, {.at = {side, 0.95f, Length / 2 + 0.05f}});
    }
    return carriage;
}

/// A train of three carriages that runs towards +z.
MeshPtr Train(Rgba body) {
    // Carriages 4.6 long stand 4.8 apart, which leaves a gap of 0.2. The last is turned round so
    // that its nose points backwards, and the train has a nose at each end.
    Shape train;
    train.Add(Carriage(body, true), {.at = {0, 0, 4.8f}});
    train.Add(Carriage(body, false));
    train.Add(Carriage(body, true), {.at = {0, 0, -4.8f}, .turn = {0, 180, 0}});
    return train.Build();
}

void AddTrains(SceneObject& parent) {
    // Each train starts at the far end from where its tween stops: the first goes from z = 70 to
    // -70 and is turned to face that way, the second goes from -70 to 70. The order in
    // `SubwayTrainValues` must match, since a swapped train would already be at its end.
    SceneObject& trains = parent.AddChild("Trains");
    MeshRenderer& first =
        AddMesh(trains, "Train1", Train(Palette::Coral), {.at = {TrackX, RailTop, 70}, .turn = {0, 180, 0}});
    MeshRenderer& second = AddMesh(trains, "Train2", Train(Palette::Sky), {.at = {-TrackX, RailTop, -70}});
    first.castsShadow = second.castsShadow = false;
    trains.Add<Scripts::SubwayTrainMovement>(Scripts::SubwayTrainValues{first.Object(), second.Object()});
}

/// A roof on two rows of posts along the platform, with benches that face the tracks and the station's name.
void AddCanopy(SceneObject& parent) {
    constexpr float Height = 2.6f;
    constexpr float PostX = 1.35f;
    Shape canopy;
    // The roof is 20 long and centred at z = 6, so it covers -4 to 16 and the posts at -3 to 15
    // stand under it.
    canopy.Add(RoundedBox({3.2f, 0.16f, 20}, 0.07f), Palette::Sky, {.at = {0, Height, 6}});
    canopy.Add(RoundedBox({3.4f, 0.1f, 20.2f}, 0.05f), Palette::Cream, {.at = {0, Height + 0.12f, 6}});
    for (const float side : {-1.0f, 1.0f}) {
        for (const float z : {-3.0f, 3.0f, 9.0f, 15.0f}) {
            canopy.Add(Cylinder(0.07f, Height, 0.02f, 8), Palette::Navy, {.at = {side * PostX, Height / 2, z}});
            canopy.Add(Cylinder(0.16f, 0.06f, 0.02f, 10), Palette::Navy, {.at = {side * PostX, 0.03f, z}});
        }
        for (const float z : {6.0f, 12.0f}) {
            // The back sits 0.19 nearer the middle than the seat and leans further inwards, with
            // both offset and tilt multiplied by `side`, so each bench faces its own track.
            const float x = side * 0.95f;
            canopy.Add(RoundedBox({0.4f, 0.06f, 1.4f}, 0.03f), Palette::Coral, {.at = {x, 0.42f, z}});
            canopy.Add(RoundedBox({0.06f, 0.4f, 1.4f}, 0.03f), Palette::Coral,
                       {.at = {x - side * 0.19f, 0.65f, z}, .turn = {0, 0, side * 10}});
            for (const float end : {-0.55f, 0.55f})
                canopy.Add(RoundedBox({0.36f, 0.42f, 0.06f}, 0.02f), Palette::Navy, {.at = {x, 0.21f, z + end}});
        }
    }
    // Short, high over the man's head, and right of the middle: as the view tilts down to the tiles, it leaves by the
    // top of the screen clear of the day's pill on the left.
    const Vec3 sign{0.45f, Height - 0.3f, 7};
    // The board's top is at 2.51, just under the roof's lower face at 2.52.
    canopy.Add(RoundedBox({1.8f, 0.42f, 0.1f}, 0.06f), Palette::Navy, {.at = sign});
    MeshRenderer& roof = AddMesh(parent, "Canopy", canopy);
    // Its shade would grey the whole platform.
    roof.castsShadow = false;
    // The board's face is at z = 6.95 and the text at 6.94, just in front of it for a viewer on
    // the -z side.
    AddWorldText(roof.Object(), "TOY JUNCTION", 0.24f, {.at = sign - Vec3{0, 0, 0.06f}}, Palette::Sunflower);
}

/// The playroom that the railway is laid out in.
void AddPlayroom(SceneObject& parent) {
    AddMesh(parent, "Floor", Ground({600, 600}, {60, 30}), {.at = {0, -1.2f, 40}}, {.texture = Props::FloorBoards()})
        .castsShadow = false;
    // The fixed seed gives the same toys on every run. Each stack draws its distance, then its
    // count, then whatever `Stack` takes, so one more draw anywhere changes all the stacks after
    // it.
    RandomStream random{23};
    Shape toys;
    for (int index = 0; index < 8; ++index) {
        const float side = index % 2 == 0 ? -1.0f : 1.0f;
        // Stacks alternate left and right, 9 apart in depth, from z = 12 to z = 75.
        const Vec3 at{side * random.Float(9, 16), -1.2f, 12 + 9 * static_cast<float>(index)};
        toys.Add(Props::Stack(random, random.Int(1, 4)), {.at = at, .scale = Vec3{2.4f}});
    }
    toys.Add(Props::Tree(Palette::Mint.Darker(0.1f)), {.at = {-8, -1.2f, 30}, .scale = Vec3{3}});
    toys.Add(Props::Tree(Palette::Mint.Darker(0.1f)), {.at = {9, -1.2f, 44}, .scale = Vec3{3.4f}});
    toys.Add(Props::Ball(Palette::Violet), {.at = {14, -1.2f, 70}, .scale = Vec3{9}});
    AddMesh(parent, "Toys", toys).castsShadow = false;
    // Built once, as both clouds share the mesh. They are out beyond the end of the tracks, where
    // fog would swallow them, so they do not take it.
    const MeshPtr cloud = Props::Cloud().Build();
    for (const Vec3& at : {Vec3{-18, 24, 70}, Vec3{16, 30, 90}})
        AddMesh(parent, "Cloud", cloud, {.at = at, .scale = Vec3{6}}, {.glow = 0.7f, .takesFog = false}).castsShadow =
            false;
}

} // namespace

void AddStation(SceneObject& parent) {
    SceneObject& station = parent.AddChild("Station");
    AddPlatform(station);
    Shape tracks;
    AddTrack(tracks, TrackX);
    AddTrack(tracks, -TrackX);
    AddMesh(station, "Tracks", tracks).castsShadow = false;
    AddTrains(station);
    AddCanopy(station);
    AddLamps(station);
    AddPlayroom(station);
}

} // namespace Game::Minigames::SlapMiniGame
