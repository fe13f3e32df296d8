/*
 * Builds the runner's static scenery from a `TrackLayout`, as a few merged meshes without shadows
 * under one parent. The top of the deck is y = 0 and the track runs towards +z. The holes decide
 * where deck, dashes, kerbs and pillars are left out, so these have to read them alike. The gate
 * helpers only append parts to the caller's `Shape`, which the caller has to turn into a mesh.
 */
#include "minigames/CountMirel/count_mirel_track_template.hpp"

#include "art/props.hpp"
#include "art/shapes.hpp"

namespace Game::Minigames::CountMirel {
namespace {

using namespace Shapes;

constexpr float DeckThickness = 0.6f;
constexpr float KerbLength = 2;
constexpr float PillarSpacing = 18;
constexpr float StageRadius = 9;

// The far rim of the boss's stage; the straight deck stops a radius earlier, at the stage's
// centre. With `finishZ` 300 this is 300 + 22 + 9 = 331, and the slabs end at 322.
float TrackEndZ(const TrackLayout& layout) {
    return layout.finishZ + BossBeyondFinish + StageRadius;
}

/// Where a hole covers the edge on `side` at `z`.
bool IsHoleAt(const TrackLayout& layout, float z, float side) {
    // Both ends count as hole. `side` is compared exactly, so a plan has to hold -1 or 1, though
    // `AddDeck` looks only at its sign.
    return std::ranges::any_of(layout.holes, [&](const HolePlan& hole) {
        return hole.side == side && z >= hole.z && z <= hole.z + hole.length;
    });
}

void AddSlab(Shape& deck, float fromX, float toX, float fromZ, float toZ) {
    deck.Add(RoundedBox({toX - fromX, DeckThickness, toZ - fromZ}, 0.12f),
             {.at = {(fromX + toX) / 2, -DeckThickness / 2, (fromZ + toZ) / 2}});
}

void AddDeck(SceneObject& parent, const TrackLayout& layout) {
    // Cutting at both ends of each hole keeps the set of holes constant within a slab, so testing
    // its middle is enough. A left hole at z = 100, 10 long and 4 wide, gives the cuts -30, 100,
    // 110 and 322, and the second of the three slabs spans x = -2.5 to 6.5.
    std::vector<float> cuts{TrackStartZ, TrackEndZ(layout) - StageRadius};
    for (const HolePlan& hole : layout.holes)
        cuts.insert(cuts.end(), {hole.z, hole.z + hole.length});
    std::ranges::sort(cuts);
    Shape deck;
    for (std::size_t index = 0; index + 1 < cuts.size(); ++index) {
        const float from = cuts[index];
        const float to = cuts[index + 1];
        // Holes that start or end together give equal cuts, which would make slabs of no length.
        if (to - from < 0.01f)
            continue;
        const float middle = (from + to) / 2;
        float left = -TrackHalfWidth;
        float right = TrackHalfWidth;
        // Holes on opposite sides both narrow the slab, so their widths must add up to less than
        // 13. Of two on the same side, the later in the list sets the edge.
        for (const HolePlan& hole : layout.holes) {
            if (middle < hole.z || middle > hole.z + hole.length)
                continue;
            if (hole.side < 0)
                left = -TrackHalfWidth + hole.width;
            else
                right = TrackHalfWidth - hole.width;
        }
        AddSlab(deck, left, right, from, to);
    }
    // The boss's round stage.
    deck.Add(Cylinder(StageRadius, DeckThickness, 0.15f, 40),
             {.at = {0, -DeckThickness / 2, layout.finishZ + BossBeyondFinish}});
    AddMesh(parent, "Deck", deck.Paint(layout.deck), {}, {.gloss = 0.25f}).castsShadow = false;

    Shape marks;
    for (float z = TrackStartZ + 2; z < layout.finishZ; z += 5) {
        // The dashes run down the middle, so a hole on either side drops one. They float 0.015
        // above the deck to keep the two surfaces from flickering.
        if (!IsHoleAt(layout, z, -1) && !IsHoleAt(layout, z, 1))
            marks.Add(Ground({0.3f, 2.2f}), layout.dashes, {.at = {0, 0.015f, z}});
    }
    for (float z = TrackStartZ; z < TrackEndZ(layout) - StageRadius; z += KerbLength) {
        for (const float side : {-1.0f, 1.0f}) {
            // The middle of a piece decides for the whole, so a kerb can reach up to 1 past the
            // edge of a hole.
            if (IsHoleAt(layout, z + KerbLength / 2, side))
                continue;
            // Counted from the track's start, so the colours stay in step across a hole: z = -30
            // gives 0, red, and z = -28 gives 1, cream.
            const bool isRed = static_cast<int>((z - TrackStartZ) / KerbLength) % 2 == 0;
            marks.Add(RoundedBox({0.55f, 0.22f, KerbLength - 0.04f}, 0.07f), isRed ? Palette::Coral : Palette::Cream,
                      {.at = {side * (TrackHalfWidth - 0.27f), 0.08f, z + KerbLength / 2}});
        }
    }
    AddMesh(parent, "Marks", marks).castsShadow = false;
}

void AddPillars(SceneObject& parent, const TrackLayout& layout) {
    // From the underside of the deck to 0.4 below the water: 5 - 0.6 + 0.4 = 4.8 long, spanning y
    // = -5.4 to -0.6.
    const float height = -WaterY - DeckThickness + 0.4f;
    Shape pillars;
    for (float z = TrackStartZ + 6; z < TrackEndZ(layout); z += PillarSpacing) {
        for (const float side : {-1.0f, 1.0f}) {
            if (IsHoleAt(layout, z, side))
                continue;
            pillars.Add(Cylinder(0.55f, height, 0.12f, 12), Palette::Cream,
                        {.at = {side * (TrackHalfWidth - 1.2f), WaterY + height / 2 - 0.4f, z}});
        }
    }
    AddMesh(parent, "Pillars", pillars).castsShadow = false;
}

Shape RubberDuck() {
    return Shape{}
        .Add(Sphere(0.5f, 12), Palette::Sunflower, {.at = {0, 0.35f, 0}, .scale = {1, 0.8f, 1.25f}})
        .Add(Sphere(0.3f, 10), Palette::Sunflower, {.at = {0, 0.95f, 0.35f}})
        .Add(Cone(0.12f, 0.3f, 8), Palette::Coral, {.at = {0, 0.9f, 0.62f}, .turn = {90, 0, 0}})
        .Add(Sphere(0.05f, 6), Palette::Ink, {.at = {0.15f, 1.05f, 0.55f}})
        .Add(Sphere(0.05f, 6), Palette::Ink, {.at = {-0.15f, 1.05f, 0.55f}});
}

void AddBath(SceneObject& parent, const TrackLayout& layout) {
    const float middle = (TrackStartZ + TrackEndZ(layout)) / 2;
    const float length = TrackEndZ(layout) - TrackStartZ + 260;
    const TexturePtr ripples = Props::Stripes(layout.water, layout.water.Lighter(0.12f));
    AddMesh(parent, "Water", Ground({260, length}, {26, length / 7}), {.at = {0, WaterY, middle}},
            {.texture = ripples, .gloss = 0.8f, .glow = 0.1f})
        .castsShadow = false;

    // The fixed seed scatters the toys alike on each run. All draws share one stream, so adding or
    // removing one shifts those that follow.
    RandomStream random{41};
    Shape toys;
    for (int index = 0; index < 16; ++index) {
        const float side = index % 2 == 0 ? -1.0f : 1.0f;
        // Starting at 11 keeps the toys clear of the deck's edge at 6.5: the nearest bubble
        // reaches 11 - 2 - 1.4 = 7.6.
        const Vec3 at{side * random.Float(11, 40), WaterY - 0.2f, random.Float(TrackStartZ, TrackEndZ(layout) + 40)};
        if (index % 3 == 0) {
            toys.Add(RubberDuck(),
                     {.at = at, .turn = {0, random.Float(0, 360), 0}, .scale = Vec3{random.Float(2, 3.4f)}});
        } else {
            for (int bubble = 0; bubble < 5; ++bubble)
                toys.Add(Dome(random.Float(0.5f, 1.4f), 10), Colors::White.WithAlpha(1),
                         {.at = at + Vec3{random.Float(-2, 2), 0, random.Float(-2, 2)}});
        }
    }
    // The rim of the tub along each side, with the tiled wall behind it.
    for (const float side : {-1.0f, 1.0f})
        toys.Add(RoundedBox({6, 4, length}, 1.5f), Palette::Cream, {.at = {side * 62, WaterY + 1, middle}});
    toys.Add(RoundedBox({130, 4, 6}, 1.5f), Palette::Cream, {.at = {0, WaterY + 1, TrackEndZ(layout) + 110}});
    AddMesh(parent, "BathToys", toys, {}, {.gloss = 0.5f}).castsShadow = false;

    const TexturePtr tiles = Props::Tiles(layout.tiles, Palette::Cream);
    for (const float side : {-1.0f, 1.0f})
        AddMesh(parent, "Wall", Ground({60, length}, {10, length / 6}),
                {.at = {side * 66, WaterY + 30, middle}, .turn = {0, 0, side * 90}},
                {.texture = tiles, .isTwoSided = true})
            .castsShadow = false;
    AddMesh(parent, "Wall", Ground({140, 60}, {140 / 6.0f, 10}),
            {.at = {0, WaterY + 30, TrackEndZ(layout) + 114}, .turn = {-90, 0, 0}},
            {.texture = tiles, .isTwoSided = true})
        .castsShadow = false;
}

void AddFinishLine(SceneObject& parent, const TrackLayout& layout) {
    constexpr float Square = 0.65f;
    constexpr float PostHeight = 7;
    const int columns = static_cast<int>(2 * TrackHalfWidth / Square);
    Shape line;
    for (int cell = 0; cell < 2 * columns; ++cell) {
        // With 13 / 0.65 = 20 columns, cell 23 is row 1, column 3: an even sum, so cream, at x =
        // 0.65 * 3.5 - 6.5 = -4.225.
        const auto [row, column] = std::div(cell, columns);
        line.Add(Ground({Square, Square}), (row + column) % 2 ? Palette::Ink : Palette::Cream,
                 {.at = {Square * (static_cast<float>(column) + 0.5f) - TrackHalfWidth, 0.02f,
                         layout.finishZ + Square * static_cast<float>(row)}});
    }
    for (const float side : {-1.0f, 1.0f}) {
        line.Add(Cylinder(0.3f, PostHeight, 0.08f), Palette::Cream,
                 {.at = {side * (TrackHalfWidth + 0.2f), PostHeight / 2, layout.finishZ}});
        line.Add(Sphere(0.5f), Palette::Sunflower,
                 {.at = {side * (TrackHalfWidth + 0.2f), PostHeight + 0.2f, layout.finishZ}});
    }
    line.Add(RoundedBox({2 * TrackHalfWidth, 1.3f, 0.16f}, 0.07f), Palette::Coral,
             {.at = {0, PostHeight - 0.8f, layout.finishZ}});
    line.Add(Props::Bunting({-TrackHalfWidth, PostHeight - 1.6f, layout.finishZ},
                            {TrackHalfWidth, PostHeight - 1.6f, layout.finishZ}, 0.02f, 0.55f));
    SceneObject& finish = AddMesh(parent, "FinishLine", line).Object();
    finish.Get<MeshRenderer>()->castsShadow = false;
    // The banner is 0.16 deep, so 0.1 towards the runners puts the text 0.02 in front of its face.
    AddWorldText(finish, "FINISH", 1.1f, {.at = {0, PostHeight - 0.8f, layout.finishZ - 0.1f}});
}

} // namespace

void AddGateFrame(Shape& frames, float x, float z, Rgba color) {
    constexpr float HalfOpening = 3.05f;
    constexpr float Height = GateHeight;
    for (const float side : {-1.0f, 1.0f}) {
        frames.Add(Cylinder(0.16f, Height, 0.05f, 10), color, {.at = {x + side * HalfOpening, Height / 2, z}});
        frames.Add(Sphere(0.26f, 10), Palette::Cream, {.at = {x + side * HalfOpening, Height + 0.1f, z}});
    }
    frames.Add(RoundedBox({2 * HalfOpening, 0.28f, 0.24f}, 0.1f), color, {.at = {x, Height, z}});
}

void AddValueBoard(Shape& frames, float x, float y, float z, Rgba color) {
    constexpr Vec3 Board{2.2f, 1.35f, 0.22f};
    // Just inside the lintel, whose top is at 3.94, so no gap shows. A board at y = 5.5 gets rods
    // 1.6 long that end hidden at its centre; `y` has to be above 3.9.
    const float lintel = GateHeight + 0.1f;
    for (const float side : {-1.0f, 1.0f})
        frames.Add(Cylinder(0.07f, y - lintel, 0, 6), Palette::Cream,
                   {.at = {x + side * Board.x * 0.3f, (lintel + y) / 2, z}});
    frames.Add(RoundedBox(Board, 0.3f, 2), color, {.at = {x, y, z}});
}

// Reads only the holes, `finishZ` and the colours of the layout.
void AddTrackSet(SceneObject& parent, const TrackLayout& layout) {
    AddDeck(parent, layout);
    AddPillars(parent, layout);
    AddBath(parent, layout);
    AddFinishLine(parent, layout);
}

} // namespace Game::Minigames::CountMirel
