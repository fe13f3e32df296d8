/*
 * Builds the room around the bridge out of simple shapes: two bookcases, a water tank, toys,
 * floorboards and the bridge's own frame. The helpers return shapes around an origin of their own
 * or already at level coordinates, and AddRoom and AddBridgeFrame turn them into meshes under the
 * level. Random sizes and colours come from streams with fixed seeds, so the room looks the same
 * on each run. A stream is passed on from helper to helper, so one more or one fewer draw changes
 * what is drawn from it afterwards.
 */
#include "minigames/Glass/glass_set_template.hpp"

#include "art/props.hpp"
#include "art/shapes.hpp"
#include "engine/physics/collider.hpp"
#include "game/layers.hpp"

namespace Game::GlassSet {
namespace {

using namespace Art;
using namespace Art::Shapes;

constexpr float ShelfHalfWidth = 3.6f;
constexpr float ShelfDepth = 5;
// 14.3, the drop from the bridge's height to the room's floor, so that a bookcase with its top at
// 0 stands on the floor.
constexpr float ShelfHeight = -RoomFloorY;
// The rim stands half a unit above the water, at -10; the top of the tank's base, below, is at
// -13.8.
constexpr float TankTopY = WaterY + 0.5f;
constexpr float TankBaseTopY = TankFloorY - 0.1f;
constexpr Rgba Sand = Rgba::Hex(0xF4DDB0);

/// Books in a row along x, from `fromX` to `toX`, standing at the front of a board at height `y`.
void AddBooks(Shape& shelf, RandomStream& random, float fromX, float toX, float y) {
    constexpr std::array Covers{Palette::Coral, Palette::Sky,       Palette::Violet, Palette::Mint,
                                Palette::Navy,  Palette::Sunflower, Palette::Cream};
    for (float x = fromX; x < toX;) {
        const float width = random.Float(0.26f, 0.5f);
        const float height = random.Float(1.2f, 1.95f);
        // The first book whose far edge comes within 0.6 of the end leans back on the row and
        // closes it. With toX = 3.2, a book from 2.4 to 2.7 passes 2.6 and leans. As no book is
        // wider than 0.5, its place ends at 3.1 at the latest, short of toX.
        const float lean = x + width > toX - 0.6f ? random.Float(-14, -6) : 0;
        // The box is 0.03 narrower than the place it takes, which leaves a thin gap between
        // neighbours.
        shelf.Add(RoundedBox({width - 0.03f, height, random.Float(1.3f, 1.7f)}, 0.05f), random.Pick(Covers),
                  {.at = {x + width / 2, y + height / 2, 1.2f}, .turn = {0, 0, lean}});
        // The label lies at z = 0.35, where the front of the deepest book is (1.2 - 1.7 / 2), so
        // that no book swallows it.
        shelf.Add(RoundedBox({width * 0.7f, 0.09f, 0.02f}, 0.01f), Palette::Cream,
                  {.at = {x + width / 2, y + height * 0.78f, 0.35f}, .turn = {0, 0, lean}});
        x += width;
        if (lean != 0)
            break;
    }
}

/// A bookcase whose open front lies in the plane z = 0 and faces -z; its top is at y = 0.
Shape Bookcase() {
    // Heights of the boards' upper faces. They are 2.7 apart and 0.24 thick, which leaves 2.46 for
    // books of at most 1.95.
    constexpr std::array Boards{-2.7f, -5.4f, -8.1f, -10.8f};
    RandomStream random{21};
    Shape shelf;
    const Rgba wood = Palette::Wood;
    for (const float side : {-1.0f, 1.0f})
        shelf.Add(RoundedBox({0.36f, ShelfHeight, ShelfDepth}, 0.08f), wood.Darker(0.05f),
                  {.at = {side * (ShelfHalfWidth - 0.18f), -ShelfHeight / 2, ShelfDepth / 2}});
    shelf.Add(RoundedBox({2 * ShelfHalfWidth, ShelfHeight, 0.3f}, 0.06f), wood.Darker(0.22f),
              {.at = {0, -ShelfHeight / 2, ShelfDepth - 0.15f}});
    // The top board runs from z = -0.25 to 5.05, so it juts out a little over the open front, and
    // its upper face is at exactly 0, where avatars stand.
    shelf.Add(RoundedBox({2 * ShelfHalfWidth + 0.3f, 0.42f, ShelfDepth + 0.3f}, 0.12f, 1), wood.Lighter(0.12f),
              {.at = {0, -0.21f, ShelfDepth / 2 - 0.1f}});
    for (const float y : Boards) {
        shelf.Add(RoundedBox({2 * ShelfHalfWidth - 0.5f, 0.24f, ShelfDepth - 0.3f}, 0.06f), wood,
                  {.at = {0, y - 0.12f, ShelfDepth / 2}});
        AddBooks(shelf, random, -ShelfHalfWidth + 0.4f, ShelfHalfWidth - 0.4f, y);
    }
    // The plinth's top is half a unit above the room's floor; the lowest books and the toys below
    // are placed at that height.
    shelf.Add(RoundedBox({2 * ShelfHalfWidth - 0.4f, 0.5f, ShelfDepth - 0.3f}, 0.06f), wood.Darker(0.1f),
              {.at = {0, RoomFloorY + 0.25f, ShelfDepth / 2}});
    // This row stops at -0.6 to leave the right half of the plinth to the ball and the block.
    AddBooks(shelf, random, -ShelfHalfWidth + 0.4f, -0.6f, RoomFloorY + 0.5f);
    shelf.Add(Props::Ball(Palette::Coral), {.at = {1.2f, RoomFloorY + 0.5f, 1.2f}, .scale = Vec3{1.3f}});
    shelf.Add(Props::Block(Palette::Sky, 1), {.at = {2.4f, RoomFloorY + 0.5f, 1.2f}, .scale = Vec3{1.1f}});
    return shelf;
}

/// Toys on a shelf's top, beside the bridge; `farther` is the side away from the bridge.
Shape ShelfTop(RandomStream& random, float farther) {
    Shape top;
    for (const float side : {-1.0f, 1.0f}) {
        top.Add(Props::Stack(random, random.Int(2, 4)), {.at = {side * 2.7f, 0, farther * 2.6f}, .scale = Vec3{0.9f}});
        top.Add(Props::Stack(random, 1), {.at = {side * 2.5f, 0, farther * 1.1f}, .scale = Vec3{0.7f}});
    }
    return top;
}

/// The rug on which each avatar appears.
Shape StartMat() {
    const auto rectangle = [](float halfWidth, float halfDepth) {
        return Rounded(
            {{-halfWidth, -halfDepth}, {halfWidth, -halfDepth}, {halfWidth, halfDepth}, {-halfWidth, halfDepth}},
            0.35f);
    };
    // The flat layers lie at 0.042 and 0.044, since two faces at one height would flicker through
    // each other. The inner one is 0.1 smaller on each side, which leaves a cream border.
    return Shape{}
        .Add(Slab(rectangle(1.25f, 1.05f), 0.04f, 0.015f), Palette::Violet, {.at = {0, 0.02f, 0}})
        .Add(Flat(rectangle(1.05f, 0.85f)), Palette::Cream, {.at = {0, 0.042f, 0}})
        .Add(Flat(rectangle(0.95f, 0.75f)), Palette::Violet.Lighter(0.2f), {.at = {0, 0.044f, 0}});
}

Shape FarShelfTop() {
    RandomStream random{4};
    Shape top = ShelfTop(random, 1);
    top.Add(Props::Arch(Palette::Violet), {.at = {0, 0, 3.6f}, .scale = {1.6f, 2.1f, 0.6f}});
    top.Add(Props::Bunting({-2.9f, 3.3f, 3.2f}, {2.9f, 3.3f, 3.2f}, 0.7f, 0.5f));
    return top;
}

/// A few broad, smooth stones in soft colours, so that the tank's floor lies quiet behind a fallen avatar.
Shape Pebbles(RandomStream& random) {
    constexpr int Count = 16;
    constexpr std::array Colors{Sand.Darker(0.1f), Palette::Cream, Palette::Sky.Lighter(0.5f),
                                Palette::Mint.Lighter(0.3f), Palette::Wood.Lighter(0.3f)};
    Shape pebbles;
    for (int index = 0; index < Count; ++index) {
        // Stones go left and right in turn, eight to a side, with their middles at least 2.1 from
        // the centre line, so that the strip under the bridge stays free of them.
        const float side = index % 2 ? 1.0f : -1.0f;
        const Vec3 at{side * random.Float(2.1f, TankHalfWidth - 0.6f), TankBaseTopY + 0.05f,
                      random.Float(TankNearZ + 0.6f, TankFarZ - 0.6f)};
        // Flattened to 0.4 of its height and set with its middle just above the sand, so that a
        // stone looks half sunk.
        pebbles.Add(Sphere(random.Float(0.32f, 0.55f), 14), random.Pick(Colors),
                    {.at = at, .turn = {0, random.Float(0, 180), 0}, .scale = {1.35f, 0.4f, 1}});
    }
    return pebbles;
}

Shape Weeds(RandomStream& random) {
    Shape weeds;
    for (const Vec3& root :
         {Vec3{-3.6f, 0, 3}, Vec3{3.7f, 0, 5.5f}, Vec3{-3.4f, 0, 11}, Vec3{3.5f, 0, 13.5f}, Vec3{-2.6f, 0, 7.5f}}) {
        for (int blade = 0; blade < 4; ++blade) {
            const float height = random.Float(1.2f, 2.6f);
            // The roots give only x and z; the height comes from the tank's base. A blade is then
            // raised by half its length, because a capsule is placed by its middle.
            const Vec3 at = root + Vec3{random.Float(-0.4f, 0.4f), TankBaseTopY, random.Float(-0.4f, 0.4f)};
            weeds.Add(Capsule(0.12f, height, 6), blade % 2 ? Palette::Mint : Palette::Mint.Darker(0.15f),
                      {.at = at + Axis::Up * (height / 2), .turn = {random.Float(-12, 12), 0, random.Float(-12, 12)}});
        }
    }
    return weeds;
}

// Stands on y = 0 around its own middle, with the roofs set at the towers' full height of 2.2;
// TankInside moves it to the sand and turns it.
Shape Castle() {
    Shape castle;
    for (const float x : {-0.9f, 0.9f}) {
        castle.Add(Cylinder(0.5f, 2.2f, 0.08f, 12), Palette::Cream, {.at = {x, 1.1f, 0}});
        castle.Add(Cone(0.62f, 0.9f, 12), Palette::Coral, {.at = {x, 2.2f, 0}});
    }
    castle.Add(Props::Arch(Palette::Cream), {.at = {0, 0, 0}, .scale = {0.7f, 1.4f, 0.6f}});
    return castle;
}

// The nose points along +z: the eyes sit in front at 0.25 and the tail behind at -0.3, so a turn
// about y sets the way it swims.
Shape Fish(Rgba color) {
    return Shape{}
        .Add(Sphere(0.3f, 10), color, {.scale = {0.55f, 0.8f, 1.3f}})
        .Add(Cone(0.26f, 0.4f, 8), color.Darker(0.1f),
             {.at = {0, 0, -0.3f}, .turn = {-90, 0, 0}, .scale = {0.3f, 1, 1}})
        .Add(Sphere(0.06f, 6), Palette::Ink, {.at = {0.14f, 0.07f, 0.25f}})
        .Add(Sphere(0.06f, 6), Palette::Ink, {.at = {-0.14f, 0.07f, 0.25f}});
}

Shape TankInside() {
    RandomStream random{8};
    const float middleZ = (TankNearZ + TankFarZ) / 2;
    const Vec2 inside{2 * TankHalfWidth - 0.2f, TankFarZ - TankNearZ - 0.2f};
    // The sand lies at -13.79, above the frame's base at -13.88, and ends 0.1 inside each wall.
    Shape tank = Shape{}.Add(Ground(inside), Sand, {.at = {0, TankBaseTopY + 0.01f, middleZ}});
    tank.Add(Pebbles(random)).Add(Weeds(random));
    tank.Add(Castle(), {.at = {3.1f, TankBaseTopY, 9.5f}, .turn = {0, -20, 0}});
    const std::array fish{
        std::pair{Vec3{-2.8f, 1.9f, 5}, Palette::Mint}, std::pair{Vec3{2.6f, 2.4f, 8}, Palette::Coral},
        std::pair{Vec3{-3, 2.6f, 12.5f}, Palette::Violet}, std::pair{Vec3{3.2f, 1.4f, 3.4f}, Palette::Coral}};
    // The heights count from the tank's base: 2.6 gives -11.2, still below the surface at -10.5.
    // Fish on the left turn by 40 to 140 degrees and those on the right by the same range negated,
    // so the two sides face opposite ways across the tank.
    for (const auto& [over, color] : fish)
        tank.Add(Fish(color), {.at = over + Axis::Up * TankBaseTopY,
                               .turn = {0, random.Float(40, 140) * (over.x < 0 ? 1.0f : -1.0f), 0}});
    return tank;
}

Shape TankFrame() {
    const float middleZ = (TankNearZ + TankFarZ) / 2;
    const float length = TankFarZ - TankNearZ;
    const float width = 2 * TankHalfWidth;
    // Its top stays below the sand, which lies on it.
    const float baseTopY = TankBaseTopY - 0.08f;
    Shape frame = Shape{}.Add(RoundedBox({width + 0.3f, baseTopY - RoomFloorY, length + 0.3f}, 0.1f), Palette::Navy,
                              {.at = {0, (RoomFloorY + baseTopY) / 2, middleZ}});
    // One pass lays a long rim on its side, a short rim at the near or far end, and the two corner
    // posts of its side.
    for (const float side : {-1.0f, 1.0f}) {
        frame.Add(RoundedBox({0.22f, 0.22f, length + 0.2f}, 0.08f), Palette::Navy,
                  {.at = {side * TankHalfWidth, TankTopY, middleZ}});
        frame.Add(RoundedBox({width + 0.2f, 0.22f, 0.22f}, 0.08f), Palette::Navy,
                  {.at = {0, TankTopY, side > 0 ? TankFarZ : TankNearZ}});
        for (const float z : {TankNearZ, TankFarZ})
            frame.Add(Cylinder(0.12f, TankTopY - TankBaseTopY, 0.03f, 8), Palette::Navy,
                      {.at = {side * TankHalfWidth, (TankTopY + TankBaseTopY) / 2, z}});
    }
    return frame;
}

/// The water's surface, seen through from above.
Shape WaterSurface() {
    // Smaller than the tank by 0.05 on each side, the same as in WaterSides, so that the surface
    // meets the tops of the sides.
    const float length = TankFarZ - TankNearZ - 0.1f;
    const float width = 2 * TankHalfWidth - 0.1f;
    return Shape{}.Add(Ground({width, length}), Palette::Sky.Lighter(0.1f),
                       {.at = {0, WaterY, (TankNearZ + TankFarZ) / 2}});
}

/// The four sides of the water, as the tank's glass shows them: solid, which saves drawing what lies behind.
Shape WaterSides() {
    const float middleZ = (TankNearZ + TankFarZ) / 2;
    const float length = TankFarZ - TankNearZ - 0.1f;
    const float width = 2 * TankHalfWidth - 0.1f;
    const float depth = WaterY - TankBaseTopY;
    Shape sides;
    for (const float side : {-1.0f, 1.0f}) {
        // A ground sheet lies flat, so it is stood up by a quarter turn. About z its x extent
        // becomes the height, about x its z extent does; that is why `depth` comes first here and
        // second in the sheet below.
        sides.Add(Ground({depth, length}),
                  {.at = {side * width / 2, TankBaseTopY + depth / 2, middleZ}, .turn = {0, 0, 90 * side}});
        sides.Add(Ground({width, depth}),
                  {.at = {0, TankBaseTopY + depth / 2, middleZ + side * length / 2}, .turn = {-90 * side, 0, 0}});
    }
    // Colours the four sheets at once, dark at the bottom and lighter towards the surface, which
    // is why they are added without a colour.
    return sides.PaintUpwards(Palette::Sky.Darker(0.3f), Palette::Sky.Lighter(0.15f));
}

// Only the toys; the boards come from Floorboards. Their middles are at least 7 from the centre
// line, while the tank reaches 4.6 and the shelves 3.6.
Shape Floor() {
    RandomStream random{17};
    Shape toys;
    for (const Vec3& at : {Vec3{-10, 0, 2}, Vec3{9.5f, 0, 6}, Vec3{-11, 0, 13}, Vec3{11, 0, 16}, Vec3{-8, 0, 24},
                           Vec3{8, 0, -4}, Vec3{-9, 0, -8}})
        toys.Add(Props::Stack(random, random.Int(2, 6)), {.at = at + Axis::Up * RoomFloorY, .scale = Vec3{2}});
    toys.Add(Props::Ball(Palette::Sunflower), {.at = {7, RoomFloorY, 11}, .scale = Vec3{1.8f}});
    toys.Add(Props::Ball(Palette::Violet), {.at = {-7, RoomFloorY, 19}, .scale = Vec3{2.4f}});
    toys.Add(Props::Drum(Palette::Coral), {.at = {-7.5f, RoomFloorY, 6.5f}, .scale = {1.8f, 1.2f, 1.8f}});
    return toys;
}

/// Plain boards: far below the bridge, a texture would cost more to fill than it shows.
Shape Floorboards() {
    // Half of this, 130, is more than the distance of 95 at which GlassSky's fog is complete, so
    // the floor's edge is lost in it.
    constexpr float Size = 260;
    constexpr float BoardWidth = 1.4f;
    Shape floor = Shape{}.Add(Ground({Size, Size}), Palette::Wood.Lighter(0.2f));
    // Only each second board is laid, hence the step of two widths; the sheet beneath shows
    // between them as the others. The lift of 0.005 keeps the two from flickering.
    for (float x = -Size / 2 + BoardWidth / 2; x < Size / 2; x += 2 * BoardWidth)
        floor.Add(Ground({BoardWidth, Size}), Palette::Wood.Lighter(0.1f), {.at = {x, 0.005f, 0}});
    return floor;
}

} // namespace

Sky GlassSky() {
    Sky sky = Props::DaySky();
    // The bridge stays out of the fog: from the opening camera at z = -5.3 and a height of 6, the
    // far edge at 15.9 is about 22 away.
    sky.fogStart = 28;
    sky.fogEnd = 95;
    sky.shadowDistance = 18;
    return sky;
}

void AddRoom(SceneObject& level) {
    SceneObject& room = level.AddChild("Room");
    AddMesh(room, "Floor", Floorboards(), {.at = {0, RoomFloorY, 10}}).castsShadow = false;
    // The sun's shadows are redrawn with every step of the avatar: only what stands near the bridge casts one.
    AddMesh(room, "Toys", Floor()).castsShadow = false;
    const MeshPtr bookcase = Bookcase().Build();
    // A bookcase reaches from its front towards +z, so this one is turned round to lie behind the
    // start edge with its open side facing the gap.
    AddMesh(room, "StartShelf", bookcase, {.at = {0, 0, StartEdgeZ}, .turn = {0, 180, 0}}).castsShadow = false;
    AddMesh(room, "FarShelf", bookcase, {.at = {0, 0, FarEdgeZ}}).castsShadow = false;
    RandomStream random{9};
    // This mesh is moved to StartEdgeZ, so the mat's own offset is the difference, -1.7, which
    // brings it back to StartMatZ. It is not turned like the bookcase, hence the -1 for the side
    // away from the bridge.
    AddMesh(room, "StartShelfTop", ShelfTop(random, -1).Add(StartMat(), {.at = {0, 0, StartMatZ - StartEdgeZ}}),
            {.at = {0, 0, StartEdgeZ}});
    AddMesh(room, "FarShelfTop", FarShelfTop(), {.at = {0, 0, FarEdgeZ}});
    AddWorldText(room, "FINISH", 0.55f, {.at = {0, 1.68f, FarEdgeZ + 3.25f}});

    AddMesh(room, "Tank", TankFrame()).castsShadow = false;
    // Seen only through the water and the panes, where light and shadow would cost more than they show.
    AddMesh(room, "TankInside", TankInside(), {}, {.shading = Shading::Unlit}).castsShadow = false;
    AddMesh(room, "WaterSides", WaterSides(), {}, {.shading = Shading::Unlit, .isTwoSided = true}).castsShadow = false;
    // White keeps the mesh's own blue, and its alpha of one half lets the inside of the tank show
    // through.
    AddMesh(room, "Water", WaterSurface(), {},
            {.color = Colors::White.WithAlpha(0.5f), .shading = Shading::Unlit, .blend = Blend::Alpha})
        .castsShadow = false;
}

void AddBridgeFrame(SceneObject& bridge, const std::vector<float>& pairZ, float paneHalfWidth, float paneHalfDepth,
                    float paneX) {
    constexpr float Bar = 0.09f;
    const float length = FarEdgeZ - StartEdgeZ;
    const float middleZ = (StartEdgeZ + FarEdgeZ) / 2;
    Shape frame;
    for (const float side : {-1.0f, 1.0f}) {
        // The beams and the handrails run 0.3 past both edges, so that their ends lie over the
        // shelves and not in the air.
        frame.Add(RoundedBox({0.16f, 0.24f, length + 0.6f}, 0.07f), Palette::Navy,
                  {.at = {side * (BridgeHalfWidth + 0.1f), -0.14f, middleZ}});
        frame.Add(Rod({side * (BridgeHalfWidth + 0.1f), 0.95f, StartEdgeZ - 0.3f},
                      {side * (BridgeHalfWidth + 0.1f), 0.95f, FarEdgeZ + 0.3f}, 0.05f),
                  Palette::Cream);
    }
    frame.Add(RoundedBox({0.14f, 0.2f, length + 0.4f}, 0.06f), Palette::Navy, {.at = {0, -0.12f, middleZ}});
    for (const float z : pairZ) {
        // `side` serves twice: as before and behind for the cross beams, and as left and right for
        // the posts and the panes' rims.
        for (const float side : {-1.0f, 1.0f}) {
            frame.Add(RoundedBox({2 * BridgeHalfWidth + 0.3f, 0.2f, 0.14f}, 0.06f), Palette::Navy,
                      {.at = {0, -0.12f, z + side * (paneHalfDepth + 0.08f)}});
            // One unit high around 0.45, a post ends at 0.95, where the handrail runs.
            frame.Add(Cylinder(0.06f, 1, 0.02f, 8), Palette::Cream,
                      {.at = {side * (BridgeHalfWidth + 0.1f), 0.45f, z}});
            const float x = side * paneX;
            // The bars across are longer by one bar at each end and fill the corners; those along
            // the pane, below, fit between them. For a half width of 0.6 that makes 1.38.
            frame.Add(RoundedBox({2 * paneHalfWidth + 2 * Bar, 0.07f, Bar}, 0.03f), Palette::Coral,
                      {.at = {x, -0.01f, z - paneHalfDepth - Bar / 2}});
            frame.Add(RoundedBox({2 * paneHalfWidth + 2 * Bar, 0.07f, Bar}, 0.03f), Palette::Coral,
                      {.at = {x, -0.01f, z + paneHalfDepth + Bar / 2}});
            for (const float edge : {-1.0f, 1.0f})
                frame.Add(RoundedBox({Bar, 0.07f, 2 * paneHalfDepth}, 0.03f), Palette::Coral,
                          {.at = {x + edge * (paneHalfWidth + Bar / 2), -0.01f, z}});
        }
    }
    AddMesh(bridge, "Frame", frame);
}

} // namespace Game::GlassSet
