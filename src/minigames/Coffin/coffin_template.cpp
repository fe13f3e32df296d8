#include "minigames/Coffin/coffin_template.hpp"

#include "art/clips.hpp"
#include "art/figure.hpp"
#include "art/icons.hpp"
#include "art/props.hpp"
#include "art/shapes.hpp"
#include "art/widgets.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/ui/ui_rect.hpp"
#include "game/flow/level_template.hpp"
#include "game/layers.hpp"
#include "minigames/Coffin/coffin_behaviour.hpp"
#include "minigames/Coffin/coffin_level_behaviour.hpp"
#include "minigames/Coffin/coffin_player_behaviour.hpp"
#include "minigames/Coffin/coffin_soldier_behaviour.hpp"
#include "minigames/Coffin/indicator_behaviour.hpp"

namespace Game {
namespace {

using namespace Shapes;
using namespace Minigames::Coffin::Scripts;
using Part = FullBodyIk::Part;

constexpr int BodyPartLayer = Layers::FirstFree;
constexpr int RimLayer = Layers::FirstFree + 1;

/// The floor lies high enough that the head's resting height of the closing lid, 2 m, falls inside the chest.
constexpr float FloorY = 1.75f;
constexpr Vec3 ChestSize{1.3f, 1.2f, 2.5f};
constexpr float WallThickness = 0.15f;
constexpr float RimY = FloorY + ChestSize.y;
/// The opening, inside the walls: what a part must keep within.
constexpr Vec2 Opening{ChestSize.x - 2 * WallThickness, ChestSize.z - 2 * WallThickness};
constexpr Rgba ChestColor = Palette::Violet;

/// The lying body's feet and the height of its joints over the rim.
constexpr Vec3 FeetAt{0, RimY + 0.08f, -1.0f};
constexpr float CirclePixels = 150;
/// A fifth of the drag radius in pixels.
constexpr float CircleReach = 52;

/// The body lies on its back, head first towards +z.
Quat Lying() {
    return LookRotation(Axis::Up, Axis::Forward);
}

/// A point given in the lying figure's own space.
Vec3 OnBody(Vec3 point) {
    return FeetAt + Lying() * point;
}

/// The head lolled by `degrees` towards the figure's right (or left, below zero), turning the spine about its joint.
struct HeadPose {
    Vec3 joint;
    Quat rotation;
};

HeadPose Lolled(float degrees, float lift = 0) {
    const Vec3 spine = RestOf(Bone::Hips).offset + RestOf(Bone::Spine).offset;
    const float neck = RestOf(Bone::Head).offset.y;
    const float radians = glm::radians(degrees);
    const Vec3 along{std::sin(radians), std::cos(radians), 0};
    return {OnBody(spine + along * neck + Vec3{0, 0, lift}), Lying() * RotationBetween(Axis::Up, along)};
}

struct StartingPose {
    HeadPose head;
    /// Left hand, right hand, left foot, right foot, in the figure's own space.
    std::array<Vec3, 4> limbs;
};

/// Each pose leaves some parts over the rim, and every goal within the reach of its limb, so that a drag of less than
/// the circle's radius frees each part.
const std::array<StartingPose, 3>& Poses() {
    static const std::array<StartingPose, 3> poses{{
        // Arms flung wide and legs astride.
        {Lolled(0), {{{-0.66f, 1.0f, 0.05f}, {0.66f, 1.02f, 0.05f}, {-0.47f, 0.26f, 0}, {0.46f, 0.25f, 0}}}},
        // The head lolled over one side, a hand and a foot over the other ones.
        {Lolled(30, 0.2f), {{{-0.46f, 1.08f, 0.05f}, {0.12f, 0.75f, 0.08f}, {-0.14f, 0.12f, 0}, {0.46f, 0.26f, 0}}}},
        // The head lolled the other way, a leg hooked over the rim and both hands over the sides.
        {Lolled(-30, 0.2f), {{{-0.47f, 0.85f, 0.05f}, {0.46f, 1.08f, 0.05f}, {-0.47f, 0.26f, 0}, {0.16f, 0.12f, 0}}}},
    }};
    return poses;
}

AnimatorGraphPtr LyingGraph() {
    const ClipPtr limp =
        Clips::Make({.seconds = 1}, [](Pose& pose, float /*phase*/) { pose.Arms(0, 22, 12).Legs(0, 4, 5); });
    return MakeGraph({{.states = {{"Limp", limp}}}});
}

AnimatorGraphPtr SoldierGraph() {
    return MakeGraph({{.states = {{"Attention", Clips::Attention()}, {"Walk", Clips::Walk()}},
                       .transitions = {{"", "Walk", {When::Is(CoffinSoldierBehaviour::_isWalking)}, 0.2f},
                                       {"", "Attention", {}, 0.2f}}}});
}

void AddRoom(SceneObject& root) {
    AddMesh(root, "Floor", Ground({60, 60}, {10, 10}), {.at = {0, FloorY, 0}}, {.texture = Props::FloorBoards()})
        .castsShadow = false;
    // A checked play rug under the chest, with a plain border.
    AddMesh(root, "RugBorder", RoundedBox({3.6f, 0.04f, 6.4f}, 0.02f), {.at = {0, FloorY + 0.01f, 0.4f}},
            {.color = Palette::Mint.Darker(0.05f)})
        .castsShadow = false;
    AddMesh(root, "Rug", Ground({3.2f, 6.0f}, {4, 7.5f}), {.at = {0, FloorY + 0.035f, 0.4f}},
            {.texture = Props::Checks(Palette::Mint.Lighter(0.3f), Palette::Cream)})
        .castsShadow = false;

    RandomStream random{9};
    Shape toys;
    for (const float side : {-1.0f, 1.0f}) {
        toys.Add(Props::Stack(random, 2), {.at = {side * 2.3f, FloorY, 3.4f}, .scale = Vec3{0.8f}})
            .Add(Props::Ball(side < 0 ? Palette::Sunflower : Palette::Coral),
                 {.at = {side * 2.1f, FloorY, -2.6f}, .scale = Vec3{0.7f}});
    }
    AddMesh(root, "Toys", toys);
}

/// Two sunflower bands round the chest, on the outside of its long walls and over its rim.
Shape Straps(float height) {
    Shape straps;
    for (const float end : {-1.0f, 1.0f}) {
        for (const float side : {-1.0f, 1.0f})
            straps.Add(RoundedBox({0.04f, height, 0.16f}, 0.015f), Palette::Sunflower,
                       {.at = {side * (ChestSize.x / 2 + 0.01f), 0, end * (ChestSize.z / 2 - 0.4f)}});
    }
    return straps;
}

/// The same bands across the lid.
Shape LidStraps(float height) {
    Shape straps;
    for (const float end : {-1.0f, 1.0f})
        straps.Add(RoundedBox({ChestSize.x + 0.1f, height, 0.16f}, 0.03f), Palette::Sunflower,
                   {.at = {0, 0, end * (ChestSize.z / 2 - 0.4f)}});
    return straps;
}

/// The lid, shut over the chest's rim; it waits beside the chest until it slides on.
void AddLid(SceneObject& chest, CoffinValues& values) {
    constexpr float Thickness = 0.16f;
    values._coverPoint = chest.AddChild("CoverPoint", {.at = {0, ChestSize.y + Thickness / 2, 0}});
    SceneObject& lid = chest.AddChild("Lid", {.at = {2.8f, ChestSize.y + Thickness / 2, 0}});
    Shape shape =
        Shape{}
            .Add(RoundedBox({ChestSize.x + 0.08f, Thickness, ChestSize.z + 0.08f}, 0.07f, 2), ChestColor.Darker(0.18f),
                 {})
            .Add(RoundedBox({ChestSize.x - 0.2f, 0.04f, ChestSize.z - 0.2f}, 0.06f), ChestColor.Lighter(0.12f),
                 {.at = {0, Thickness / 2, 0}})
            .Add(LidStraps(Thickness + 0.05f), {.at = {0, 0.01f, 0}})
            .Add(Slab(StarOutline(0.34f, 0.15f), 0.06f, 0.02f), Palette::Cream, {.at = {0, Thickness / 2 + 0.02f, 0}});
    AddMesh(lid, "Cover", shape, {}, {.gloss = 0.25f});
    lid.SetActive(false);
    values._cover = lid;
}

/// The rim's trigger: four slabs that begin at the inner faces of the walls and reach well beyond them, so that a
/// part hanging outside the chest touches the rim too.
void AddRim(SceneObject& chest) {
    constexpr float Beyond = 1.4f;
    constexpr float Height = 1.2f;
    const float y = ChestSize.y;
    const auto addSide = [&](const char* name, Vec3 at, Vec3 size) {
        SceneObject& side = chest.AddChild(name, {.at = at}).SetLayer(RimLayer);
        side.Add<BoxCollider>(size).SetTrigger(true).meets = MaskOf(BodyPartLayer);
    };
    const float sideX = Opening.x / 2 + Beyond / 2;
    const float endZ = Opening.y / 2 + Beyond / 2;
    addSide("RimLeft", {-sideX, y, 0}, {Beyond, Height, Opening.y + 2 * Beyond});
    addSide("RimRight", {sideX, y, 0}, {Beyond, Height, Opening.y + 2 * Beyond});
    addSide("RimHead", {0, y, endZ}, {Opening.x, Height, Beyond});
    addSide("RimFeet", {0, y, -endZ}, {Opening.x, Height, Beyond});
}

SceneObject& AddChest(SceneObject& root) {
    SceneObject& chest = root.AddChild("Coffin", {.at = {0, FloorY, 0}});
    const float wallHeight = ChestSize.y - 0.12f;
    Shape body;
    body.Add(RoundedBox({ChestSize.x, 0.12f, ChestSize.z}, 0.05f), ChestColor, {.at = {0, 0.06f, 0}})
        .Add(RoundedBox({Opening.x, 0.03f, Opening.y}, 0.02f), Palette::Cream.Darker(0.04f), {.at = {0, 0.13f, 0}});
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * (ChestSize.x - WallThickness) / 2;
        const float z = side * (ChestSize.z - WallThickness) / 2;
        body.Add(RoundedBox({WallThickness, wallHeight, ChestSize.z}, 0.06f, 2), ChestColor,
                 {.at = {x, wallHeight / 2, 0}})
            .Add(RoundedBox({ChestSize.x, wallHeight, WallThickness}, 0.06f, 2), ChestColor,
                 {.at = {0, wallHeight / 2, z}})
            // The padded lining inside.
            .Add(RoundedBox({0.04f, wallHeight - 0.2f, Opening.y}, 0.02f), ChestColor.Lighter(0.55f),
                 {.at = {x - side * (WallThickness / 2 + 0.02f), wallHeight / 2 + 0.1f, 0}})
            .Add(RoundedBox({Opening.x, wallHeight - 0.2f, 0.04f}, 0.02f), ChestColor.Lighter(0.55f),
                 {.at = {0, wallHeight / 2 + 0.1f, z - side * (WallThickness / 2 + 0.02f)}})
            .Add(Torus(0.14f, 0.04f, 12, 6, 180), Palette::Sunflower,
                 {.at = {side * (ChestSize.x / 2 + 0.02f), wallHeight * 0.55f, 0}, .turn = {0, 0, side * 90}});
    }
    // The rim band, darker, all the way round.
    for (const float side : {-1.0f, 1.0f}) {
        body.Add(RoundedBox({WallThickness + 0.06f, 0.14f, ChestSize.z + 0.06f}, 0.05f), ChestColor.Darker(0.18f),
                 {.at = {side * (ChestSize.x - WallThickness) / 2, ChestSize.y - 0.07f, 0}})
            .Add(RoundedBox({ChestSize.x + 0.06f, 0.14f, WallThickness + 0.06f}, 0.05f), ChestColor.Darker(0.18f),
                 {.at = {0, ChestSize.y - 0.07f, side * (ChestSize.z - WallThickness) / 2}});
    }
    body.Add(Straps(wallHeight), {.at = {0, wallHeight / 2, 0}});
    for (const float end : {-1.0f, 1.0f}) {
        for (const float side : {-1.0f, 1.0f})
            body.Add(RoundedBox({WallThickness + 0.1f, 0.05f, 0.16f}, 0.02f), Palette::Sunflower,
                     {.at = {side * (ChestSize.x - WallThickness) / 2, ChestSize.y + 0.01f,
                             end * (ChestSize.z / 2 - 0.4f)}});
    }
    // A pillow at the head end, down in the chest.
    body.Add(RoundedBox({Opening.x - 0.12f, 0.14f, 0.42f}, 0.07f, 2), Palette::Cream,
             {.at = {0, 0.22f, Opening.y / 2 - 0.26f}});
    AddMesh(chest, "Chest", body, {}, {.gloss = 0.25f});
    chest.Add<RigidBody>(BodySettings{.isKinematic = true});
    AddRim(chest);
    CoffinValues values;
    AddLid(chest, values);
    chest.Add<CoffinBehaviour>(values);
    return chest;
}

void MarkBodyPart(SceneObject& bone, float radius, Vec3 center) {
    bone.SetLayer(BodyPartLayer).SetTag(CoffinBehaviour::BodyPartTag);
    bone.Add<SphereCollider>(radius, center).SetTrigger(true).meets = MaskOf(RimLayer);
}

/// One circle: a ring that takes presses, with a tick or a cross on it.
void AddCircle(SceneObject& circle) {
    UiRect::Place(circle, {{}, {CirclePixels, CirclePixels}});
    Image& ring = circle.Add<Image>(CoffinBehaviour::Free, ImageStyle{.texture = Icons::Ring()});
    ring.SetTakesPresses(true);
    Image& mark = Widgets::AddPicture(circle, Icons::Tick(), {{50, -50}, {70, 70}});
    circle.Add<IndicatorMark>(Ref<Image>{ring}, Ref<Image>{mark});
    circle.Add<IndicatorBehaviour>(IndicatorValues{ring, CircleReach});
}

Ref<CoffinTargetBehaviour> AddPose(SceneObject& root, SceneObject& headGoals, const StartingPose& starting, int index) {
    SceneObject& headGoal = headGoals.AddChild(fmt::format("HeadGoal{}", index), {.at = starting.head.joint});
    headGoal.SetLocalRotation(starting.head.rotation);
    SceneObject& pose = root.AddChild(fmt::format("Pose{}", index));
    const auto target = [&](const char* name, Vec3 at) -> Ref<SceneObject> {
        return pose.AddChild(name, {.at = OnBody(at)});
    };
    return pose.Add<CoffinTargetBehaviour>(CoffinTargetValues{.Head = headGoal.Add<IkHeadEffector>(),
                                                              .LeftHand = target("LeftHand", starting.limbs[0]),
                                                              .RightHand = target("RightHand", starting.limbs[1]),
                                                              .LeftFoot = target("LeftFoot", starting.limbs[2]),
                                                              .RightFoot = target("RightFoot", starting.limbs[3])});
}

Ref<CoffinPlayerBehaviour> AddBody(SceneObject& root) {
    SceneObject& body = root.AddChild("Body", {.at = FeetAt});
    const Figure figure =
        AddFigure(body, {.color = Palette::Sky, .face = Face::Dizzy, .graph = LyingGraph(), .hasStiffTuft = true});
    figure.model->SetLocalRotation(Lying());
    MarkBodyPart(figure[Bone::Head], 0.26f, HeadCenter);
    for (const Side side : {Left, Right}) {
        MarkBodyPart(figure[OnSide(Bone::LeftHand, side)], 0.08f, {0, -0.06f, 0});
        MarkBodyPart(figure[OnSide(Bone::LeftFoot, side)], 0.09f, {0, -0.04f, 0.04f});
    }
    FullBodyIk& ik = figure.model->Add<FullBodyIk>(FullBodyRig{.root = figure[Bone::Hips],
                                                               .spine = figure[Bone::Spine],
                                                               .head = figure[Bone::Head],
                                                               .leftHand = figure[Bone::LeftHand],
                                                               .rightHand = figure[Bone::RightHand],
                                                               .leftFoot = figure[Bone::LeftFoot],
                                                               .rightFoot = figure[Bone::RightFoot],
                                                               // Elbows and knees bend out over the chest, in sight.
                                                               .elbowBend = {1, 0, -0.2f},
                                                               .kneeBend = {1, 0, 0.4f}});
    for (const Part part : {Part::LeftHand, Part::RightHand, Part::LeftFoot, Part::RightFoot})
        ik.Effector(part).positionWeight = 1;

    SceneObject& headGoals = root.AddChild("HeadGoals");
    CoffinPlayerValues values{._partIndicator = AddCircle, ._ik = ik};
    for (std::size_t index = 0; index < Poses().size(); ++index)
        values._bodyIkTargetParents.push_back(AddPose(root, headGoals, Poses()[index], static_cast<int>(index)));
    return body.Add<CoffinPlayerBehaviour>(values);
}

struct Carrier {
    Vec3 walkPoint;
    float startZ;
    float heading;
    bool isRotate;
};

std::vector<Ref<CoffinSoldierBehaviour>> AddSoldiers(SceneObject& root) {
    constexpr Vec3 WayOut{0, 0, 4.5f};
    constexpr float SideX = ChestSize.x / 2 + 0.4f;
    constexpr std::array Carriers{
        Carrier{{-SideX, FloorY, 0.65f}, -3.6f, 0, false},
        Carrier{{SideX, FloorY, 0.65f}, -3.6f, 0, false},
        Carrier{{-SideX, FloorY, -0.65f}, -4.9f, 0, false},
        Carrier{{SideX, FloorY, -0.65f}, -4.9f, 0, false},
        // The leader comes down from the head end, and turns to lead the way out.
        Carrier{{0, FloorY, ChestSize.z / 2 + 0.5f}, 5.5f, 180, true},
    };
    SceneObject& group = root.AddChild("Soldiers");
    std::vector<Ref<CoffinSoldierBehaviour>> soldiers;
    for (const Carrier& carrier : Carriers) {
        const Vec3 start{carrier.walkPoint.x, FloorY, carrier.startZ};
        const Figure figure = AddFigure(group, {.outfit = Outfit::Soldier, .graph = SoldierGraph()},
                                        {.at = start, .turn = {0, carrier.heading, 0}});
        soldiers.push_back(figure.model->Add<CoffinSoldierBehaviour>(
            CoffinSoldierValues{._animator = figure.animator,
                                ._walkPoint = root.AddChild("WalkPoint", {.at = carrier.walkPoint}),
                                ._isRotate = carrier.isRotate,
                                ._outPoint = root.AddChild("OutPoint", {.at = carrier.walkPoint + WayOut})}));
    }
    return soldiers;
}

} // namespace

void CoffinTemplate(SceneObject& root) {
    Sky sky = Props::DaySky();
    sky.fogStart = 20;
    sky.fogEnd = 60;
    sky.shadowDistance = 14;
    auto& level = MakeLevel<CoffinLevelBehaviour>(root, {._skybox = sky}, Vec3{66, -30, 0});
    AddRoom(root);
    SceneObject& chest = AddChest(root);
    // It keeps the chest in view as the soldiers carry it off.
    constexpr Vec3 CameraAt{0, RimY + 3.7f, -1.2f};
    constexpr Vec3 LookingAt{0, RimY, 0.15f};
    AddCamera(root, CameraAt, LookingAt,
              {.lens = {.fieldOfView = 60, .nearest = 0.3f},
               .follow = chest,
               .followOffset = CameraAt - chest.Position(),
               .lookAt = chest,
               .aimOffset = LookingAt - chest.Position(),
               .lag = 0.2f});
    const Ref<CoffinPlayerBehaviour> player = AddBody(root);
    Wire<CoffinLevelValues>(level, {player, AddSoldiers(root)});
}

} // namespace Game
