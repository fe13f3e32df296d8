/*
 * Builds the whole level in code: the room, three chests, three ovens and the wiring between them.
 * One table of pairs drives both the chest and the oven builders, so colour and emblem agree, and
 * the objects they return become the match table. Tags, layers and collider sizes set here are
 * what the coffin controller relies on to find chests and sense doors, so they have to change
 * together with it.
 */
#include "minigames/BurnCoffinGame/burn_coffin_game_template.hpp"

#include "art/effects.hpp"
#include "art/props.hpp"
#include "art/shapes.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/flow/level_template.hpp"
#include "game/layers.hpp"
#include "minigames/BurnCoffinGame/burn_coffin_game_coffin_controller.hpp"
#include "minigames/BurnCoffinGame/burn_coffin_game_door.hpp"
#include "minigames/BurnCoffinGame/burn_coffin_game_level_behaviour.hpp"

namespace Game {
namespace {

using namespace Shapes;
using namespace Minigames::BurnCoffinGame::Scripts;

constexpr int CoffinLayer = Layers::FirstFree;
// Doorways and approaches share this layer, so the ray that picks up chests passes through them.
constexpr int DoorLayer = Layers::FirstFree + 1;

/// The floor's top. A held chest is lifted clear of those that rest on it.
constexpr float FloorY = 0.62f;
constexpr Vec3 ChestSize{1.1f, 0.5f, 1.7f};

constexpr float OvenZ = 10.6f;
constexpr Vec3 OvenSize{1.8f, 2.5f, 1.8f};
constexpr float OvenSpacing = 1.95f;
// Width and height of the oven mouth. A chest 1.1 wide and 0.5 high leaves 0.125 free on each side
// when centred.
constexpr Vec2 Opening{1.35f, 0.95f};

enum class Emblem { Star, Circle, Triangle };

// One chest and the oven it belongs to. AddChest and AddOven both read it, which keeps the two
// alike.
struct Pair {
    Rgba color;
    Emblem emblem;
    Vec3 chestAt;
    int ovenSlot; ///< From the left.
};

// The slots are shuffled against the chests' places: the leftmost chest, at x -1.55, belongs to
// slot 2 on the right. Each chest is placed by its centre, so y is 0.62 + 0.25 = 0.87 and its
// underside rests on the floor.
constexpr std::array Pairs{
    Pair{Palette::Coral, Emblem::Star, {-1.55f, FloorY + ChestSize.y / 2, 3.3f}, 2},
    Pair{Palette::Sky, Emblem::Circle, {0.05f, FloorY + ChestSize.y / 2, 4.9f}, 0},
    Pair{Palette::Violet, Emblem::Triangle, {1.6f, FloorY + ChestSize.y / 2, 3.1f}, 1},
};

// The flat badge that chest, oven and door share. The size is scaled by shape, so a circle of size
// 0.3 gets an outline of 0.24.
Shape EmblemShape(Emblem emblem, float size) {
    switch (emblem) {
    case Emblem::Star:
        return Slab(StarOutline(size, size * 0.45f), 0.06f, 0.02f);
    case Emblem::Circle:
        return Slab(CircleOutline(size * 0.8f), 0.06f, 0.02f);
    case Emblem::Triangle:
        return Slab(Rounded({{-size, -size * 0.75f}, {size, -size * 0.75f}, {0, size * 0.95f}}, size * 0.15f), 0.06f,
                    0.02f);
    }
    return {};
}

void AddRoom(SceneObject& root) {
    AddMesh(root, "Floor", Ground({60, 60}, {10, 10}), {.at = {0, FloorY, 8}}, {.texture = Props::FloorBoards()})
        .castsShadow = false;
    // A play rug over the boards marks where the chests may go.
    Shape rug = Shape{}
                    .Add(RoundedBox({6.4f, 0.04f, 8.8f}, 0.02f), Palette::Mint, {.at = {0, 0, 0}})
                    .Add(RoundedBox({5.6f, 0.045f, 8.0f}, 0.02f), Palette::Mint.Lighter(0.35f), {.at = {0, 0.004f, 0}});
    // Raised 0.01 to keep the rug's faces from coinciding with the floor's.
    AddMesh(root, "Rug", rug, {.at = {0, FloorY + 0.01f, 5.2f}}).castsShadow = false;
    // The box is 2 thick and centred 1 below FloorY, which puts its top exactly at the visible
    // floor.
    root.AddChild("FloorBody").SetLayer(Layers::Ground).Add<BoxCollider>(Vec3{40, 2, 40}, Vec3{0, FloorY - 1, 8});

    // The fixed seed keeps the toy stacks the same each time the level is built.
    RandomStream random{21};
    Shape toys;
    for (const float side : {-1.0f, 1.0f})
        toys.Add(Props::Stack(random, 3), {.at = {side * 4.2f, FloorY, 13}, .scale = Vec3{1.3f}})
            .Add(Props::Ball(side < 0 ? Palette::Sunflower : Palette::Sky),
                 {.at = {side * 3.9f, FloorY, 8.2f}, .scale = Vec3{1.2f}});
    AddMesh(root, "Toys", toys);
}

SceneObject& AddChest(SceneObject& parent, const Pair& pair) {
    SceneObject& chest = parent.AddChild("Coffin", {.at = pair.chestAt}).SetLayer(CoffinLayer);
    // The chest's origin is its centre, so the top is at 0.25. The lower body spans -0.25 to 0.13
    // and the lid 0.09 to 0.25, overlapping so that no gap shows, and together they fill the
    // height of the collider.
    const float top = ChestSize.y / 2;
    Shape body = Shape{}
                     .Add(RoundedBox(ChestSize - Vec3{0, 0.12f, 0}, 0.12f, 2), pair.color, {.at = {0, -0.06f, 0}})
                     .Add(RoundedBox({ChestSize.x + 0.08f, 0.16f, ChestSize.z + 0.08f}, 0.07f, 2),
                          pair.color.Darker(0.18f), {.at = {0, top - 0.08f, 0}})
                     .Add(RoundedBox({ChestSize.x - 0.2f, 0.04f, ChestSize.z - 0.2f}, 0.06f), pair.color.Lighter(0.12f),
                          {.at = {0, top + 0.01f, 0}});
    for (const float end : {-1.0f, 1.0f}) {
        body.Add(RoundedBox({ChestSize.x + 0.1f, 0.07f, 0.14f}, 0.03f), Palette::Sunflower,
                 {.at = {0, top + 0.02f, end * (ChestSize.z / 2 - 0.22f)}});
        // The loop variable serves two axes: the bands above go to the front and back along z, the
        // handles here to the left and right along x, turned outwards by its sign.
        body.Add(Torus(0.12f, 0.035f, 12, 6, 180), Palette::Sunflower,
                 {.at = {end * (ChestSize.x / 2 + 0.02f), 0, 0}, .turn = {0, 0, end * 90}});
    }
    body.Add(EmblemShape(pair.emblem, 0.3f), Palette::Cream, {.at = {0, top + 0.04f, 0}});
    AddMesh(chest, "Chest", body, {}, {.gloss = 0.25f});
    // Chests pass over each other: one dragged through another would otherwise shove it out of reach.
    chest.Add<BoxCollider>(ChestSize).meets = MaskOf(Layers::Ground, DoorLayer);
    chest.Add<RigidBody>(BodySettings{.mass = 2, .drag = 0.5f, .spinDrag = 2});
    // The pick-up ray is limited to the chests' layer, so ovens and floor cannot block a touch.
    chest.Add<Controllers::BurnCoffinGameCoffinController>(Controllers::CoffinValues{MaskOf(CoffinLayer)});
    return chest;
}

/// Returns the doorway, the object that a chest touches to go in.
SceneObject& AddOven(SceneObject& parent, const Pair& pair) {
    // Slots 0, 1 and 2 give x -1.95, 0 and 1.95. The row stays centred only with three slots.
    const float x = OvenSpacing * static_cast<float>(pair.ovenSlot - 1);
    SceneObject& oven = parent.AddChild("Oven", {.at = {x, FloorY, OvenZ}});
    const Rgba shell = pair.color.Lighter(0.25f);
    // The oven's mouth faces negative z, towards the chests, so a smaller z is nearer the player.
    const float front = -OvenSize.z / 2;
    Shape body;
    // Each wall is (1.8 - 1.35) / 2 = 0.225 wide and centred 0.7875 from the middle, so its inner
    // face lies at 0.675, half the opening.
    const float sideWidth = (OvenSize.x - Opening.x) / 2;
    for (const float side : {-1.0f, 1.0f})
        body.Add(RoundedBox({sideWidth, OvenSize.y, OvenSize.z}, 0.1f), shell,
                 {.at = {side * (OvenSize.x - sideWidth) / 2, OvenSize.y / 2, 0}});
    // The block over the mouth is 2.5 - 0.95 = 1.55 high and centred at 1.725, which fills the
    // space from the opening to the top.
    const float above = OvenSize.y - Opening.y;
    body.Add(RoundedBox({OvenSize.x, above, OvenSize.z}, 0.1f), shell, {.at = {0, Opening.y + above / 2, 0}})
        .Add(RoundedBox({OvenSize.x + 0.12f, 0.24f, OvenSize.z + 0.12f}, 0.1f), pair.color.Darker(0.2f),
             {.at = {0, OvenSize.y, 0}})
        .Add(RoundedBox({OvenSize.x - 0.3f, 0.05f, OvenSize.z - 0.3f}, 0.04f), Palette::Cream,
             {.at = {0, OvenSize.y + 0.12f, 0}})
        .Add(Ring(0.3f, 0.42f, 20), Palette::Ink.Lighter(0.2f), {.at = {-0.4f, OvenSize.y + 0.16f, -0.25f}})
        .Add(Cylinder(0.22f, 0.6f, 0.06f), Palette::Ink.Lighter(0.3f), {.at = {0.45f, OvenSize.y + 0.35f, 0.3f}})
        .Add(EmblemShape(pair.emblem, 0.36f), pair.color.Darker(0.1f),
             {.at = {0, Opening.y + above * 0.55f, front - 0.02f}, .turn = {-90, 0, 0}});
    for (const float knob : {-0.45f, 0.0f, 0.45f})
        body.Add(Sphere(0.11f), Palette::Cream, {.at = {knob, OvenSize.y - 0.3f, front - 0.05f}});
    AddMesh(oven, "Shell", body, {}, {.gloss = 0.3f});
    // The fire inside shows when the door swings open.
    AddMesh(oven, "Fire", Shape{}.Add(RoundedBox({Opening.x, Opening.y, 0.05f}, 0.02f), Palette::Sunflower),
            {.at = {0, Opening.y / 2, OvenSize.z / 2 - 0.2f}}, {.glow = 1, .wash = Palette::Coral.WithAlpha(0.35f)});
    AddMesh(oven, "Embers", Shape{}.Add(RoundedBox({Opening.x, 0.04f, OvenSize.z}, 0.02f), Palette::Coral),
            {.at = {0, 0.02f, 0}}, {.glow = 0.9f});

    // In the world the doorway is centred at z 10.6 - 0.9 - 0.1 = 9.6, with its near face at 9.45.
    // A chest held at its limit of z 9 reaches 9.85, so it can touch. Moving the ovens or changing
    // MaxZ can break this contact.
    SceneObject& doorway = oven.AddChild("Doorway", {.at = {0, Opening.y / 2, front - 0.1f}}).SetTag("Door");
    doorway.SetLayer(DoorLayer).Add<BoxCollider>(Vec3{Opening.x, Opening.y, 0.3f}).SetTrigger(true).meets =
        MaskOf(CoffinLayer);
    ParticleSystem& flare = AddEffect(oven, Effects::Sparkles(Palette::Sunflower), {.at = {0, Opening.y / 2, front}});
    // The hinge sits at the left edge of the opening, and the door's mesh is shifted right by half
    // its width, so rotation swings the door about its edge. It has to stay below the doorway,
    // because the coffin behaviour searches the doorway's children for the door.
    SceneObject& hinge = doorway.AddChild("Hinge", {.at = {-Opening.x / 2, 0, -0.08f}});
    Shape door = Shape{}
                     .Add(RoundedBox({Opening.x, Opening.y, 0.1f}, 0.05f), pair.color, {.at = {Opening.x / 2, 0, 0}})
                     .Add(EmblemShape(pair.emblem, 0.25f), Palette::Cream,
                          {.at = {Opening.x / 2, 0, -0.06f}, .turn = {-90, 0, 0}})
                     .Add(RoundedBox({0.5f, 0.09f, 0.09f}, 0.04f), Palette::Cream,
                          {.at = {Opening.x / 2, Opening.y / 2 - 0.16f, -0.08f}});
    AddMesh(hinge, "Door", door, {}, {.gloss = 0.3f});
    auto& swing = hinge.Add<Behaviours::BurnCoffinGameDoorBehaviour>(Behaviours::DoorValues{flare});

    // This box spans z 7.65 to 9.35 in the world, in front of the doorway, so a chest coming from
    // the room meets it first and the door is already opening when the doorway is touched.
    SceneObject& approach = oven.AddChild("Approach", {.at = {0, 0.6f, front - 1.2f}}).SetTag("OpenDoor");
    approach.SetLayer(DoorLayer).Add<BoxCollider>(Vec3{1.6f, 1.2f, 1.7f}).SetTrigger(true).meets = MaskOf(CoffinLayer);
    approach.Add<Controllers::BurnCoffinGameDoorOpenController>(Controllers::DoorOpenValues{swing});
    return doorway;
}

} // namespace

void BurnCoffinGameTemplate(SceneObject& root) {
    Sky sky = Props::DaySky();
    sky.fogStart = 30;
    sky.fogEnd = 90;
    sky.shadowDistance = 24;
    auto& level = MakeLevel<Behaviours::BurnCoffinGameLevelBehaviour>(root, {._skybox = sky}, Vec3{62, -25, 0});
    AddCamera(root, {0, 13.2f, -1.4f}, {0, FloorY, 6.6f}, {.lens = {.fieldOfView = 54}});
    AddRoom(root);

    Behaviours::CoffinMatch match;
    SceneObject& chests = root.AddChild("Coffins");
    SceneObject& ovens = root.AddChild("Ovens");
    for (const Pair& pair : Pairs) {
        // Key and value are added in the same pass, which keeps the two lists in step. The value
        // is the doorway, since that is the object the touch event carries.
        match._keys.push_back(AddChest(chests, pair));
        match._values.push_back(AddOven(ovens, pair));
    }
    auto& table = root.Add<Behaviours::BurnCoffinGameCoffinBehaviour>(Behaviours::CoffinMatchValues{match});
    // The level is wired last, because the table it refers to can only be made once the chests and
    // ovens exist.
    Wire<Behaviours::BurnCoffinGameValues>(level, {table});
}

} // namespace Game
