/*
 * Puts the whole level together: the room, the water, the pairs of panes, the avatar, three
 * cameras and the controllers that run them. GlassTemplate is the entry and its order matters: the
 * cameras need the avatar's object to follow, and the avatar's behaviour needs a camera, so the
 * object is made empty, then the cameras, and only then is it filled. Meshes that repeat are built
 * once and shared.
 */
#include "minigames/Glass/glass_template.hpp"

#include "art/clips.hpp"
#include "art/effects.hpp"
#include "art/figure.hpp"
#include "art/shapes.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/fracture_bomb.hpp"
#include "game/flow/level_template.hpp"
#include "game/layers.hpp"
#include "game/main_game/timer_controller.hpp"
#include "minigames/Glass/glass_controller.hpp"
#include "minigames/Glass/glass_player_behaviour.hpp"
#include "minigames/Glass/glass_player_controller.hpp"
#include "minigames/Glass/glass_set_template.hpp"
#include "minigames/Glass/glass_stepping_level_behaviour.hpp"

namespace Game {
namespace {

using namespace Shapes;
using namespace Minigames::GlassStepping::Scripts;

constexpr int PaneLayer = Layers::FirstFree;
constexpr int ShardLayer = Layers::FirstFree + 1;
constexpr float PaneHalfWidth = 0.6f;
constexpr float PaneHalfDepth = 0.75f;
/// The middle of a pane, from the middle of the bridge.
constexpr float PaneX = 0.75f;
constexpr float FirstPairZ = 2.4f;
// Pairs stand at 2.4, 4.8, 7.2 and so on; with panes 1.5 deep, that leaves a gap of 0.9 to jump.
constexpr float PairSpacing = 2.4f;
/// The shards lie in a grid of cells, each cut along its diagonal.
constexpr int ShardColumns = 2;
constexpr int ShardRows = 3;
// 0.6 wide and 0.5 deep: six cells, and so twelve shards to a pane.
constexpr float CellWidth = 2 * PaneHalfWidth / ShardColumns;
constexpr float CellDepth = 2 * PaneHalfDepth / ShardRows;
const Vec3 StartPoint{0, 0, GlassSet::StartMatZ};
const Vec3 FarSide{0, 0, GlassSet::FarEdgeZ + 2.3f};
constexpr Rgba GlassTint = Rgba::Hex(0xBFEFFF);

/// Panes are only ever seen from above; shards tumble.
Material GlassMaterial(bool isTwoSided = false) {
    return {.color = Colors::White.WithAlpha(0.5f),
            .shading = Shading::Unlit,
            .blend = Blend::Alpha,
            .isTwoSided = isTwoSided};
}

/// One shard, around its own middle: the lower left half of a cell. Turned half round, it is the upper right half.
Shape ShardShape() {
    // The corners add up to zero, for x: -0.2 + 0.4 - 0.2, so the origin is the triangle's centre
    // of mass and a loose shard spins about it.
    return Flat({{-CellWidth / 3, -CellDepth / 3},
                 {2 * CellWidth / 3, -CellDepth / 3},
                 {-CellWidth / 3, 2 * CellDepth / 3}})
        .Paint(GlassTint);
}

/// Where each shard's middle lies in the pane, and whether it is turned half round.
std::vector<std::pair<Vec3, bool>> ShardPlaces() {
    std::vector<std::pair<Vec3, bool>> places;
    for (int column = 0; column < ShardColumns; ++column) {
        for (int row = 0; row < ShardRows; ++row) {
            // For column 1 and row 2 the corner is at x = 0, z = 0.25; the two shards then have
            // their middles at (0.2, 0.417) and (0.4, 0.583).
            const Vec3 corner{-PaneHalfWidth + CellWidth * static_cast<float>(column), 0,
                              -PaneHalfDepth + CellDepth * static_cast<float>(row)};
            places.emplace_back(corner + Vec3{CellWidth / 3, 0, CellDepth / 3}, false);
            places.emplace_back(corner + Vec3{2 * CellWidth / 3, 0, 2 * CellDepth / 3}, true);
        }
    }
    return places;
}

/// The shards laid together, with the glints on top: whole and shattered-to-be panes are this same mesh.
const MeshPtr& PaneMesh() {
    static const MeshPtr mesh = [] {
        Shape pane;
        const Shape shard = ShardShape();
        for (const auto& [at, isTurned] : ShardPlaces())
            pane.Add(shard, {.at = at, .turn = {0, isTurned ? 180.0f : 0, 0}});
        // Two slanted streaks, shifted by 0.5 from the near to the far end; the rightmost corner
        // comes to 0.44, inside the pane's 0.6. They lie slightly above the shards so as not to
        // flicker.
        for (const auto& [x, width] : {std::pair{-0.42f, 0.16f}, std::pair{-0.12f, 0.06f}})
            pane.Add(Flat({{x, -0.66f}, {x + width, -0.66f}, {x + width + 0.5f, 0.66f}, {x + 0.5f, 0.66f}}),
                     Colors::White, {.at = {0, 0.004f, 0}});
        return pane.Build();
    }();
    return mesh;
}

SceneObject& AddPieces(SceneObject& pane) {
    static const MeshPtr shard = ShardShape().Build();
    // Hidden until the pane breaks. The glitter below is tied to activation, so switching this
    // object on shows the shards and throws the sparkles in one step.
    SceneObject& pieces = pane.AddChild("Pieces").SetActive(false);
    pieces.Add<FractureBomb>(1.8f, 1.4f);
    for (const auto& [at, isTurned] : ShardPlaces()) {
        SceneObject& piece =
            AddMesh(pieces, "Shard", shard, {.at = at, .turn = {0, isTurned ? 180.0f : 0, 0}}, GlassMaterial(true))
                .Object()
                .SetLayer(ShardLayer);
        // Kinematic bodies are not moved by gravity or forces, so the shards keep the pane's
        // pattern until they are released.
        piece.Add<RigidBody>(
            BodySettings{.isKinematic = true, .mass = 0.2f, .drag = 0.2f, .spinDrag = 0.4f, .family = pieces});
        // A box of 0.36 by 0.3, smaller than the cell as the shard fills only half of it. It meets
        // the ground layer alone, so shards neither jostle each other nor push the avatar.
        piece.Add<BoxCollider>(Vec3{CellWidth * 0.6f, 0.03f, CellDepth * 0.6f}).meets = MaskOf(Layers::Ground);
    }
    ParticleSettings glitter = Effects::Sparkles(Colors::White);
    glitter.burst = 18;
    AddEffect(pieces, Effects::OnActivation(glitter), {.at = {0, 0.1f, 0}});
    return pieces;
}

Ref<GlassBehaviour> AddPane(SceneObject& pair, bool isRight) {
    // The tag, the collider and the GlassBehaviour belong on one object: a tap's ray hits the
    // collider, checks the tag there and then asks for the behaviour.
    SceneObject& pane =
        pair.AddChild("Pane", {.at = {isRight ? PaneX : -PaneX, 0, 0}}).SetTag(GlassBehaviour::ColliderTag);
    pane.SetLayer(PaneLayer);
    // Lowered by half its thickness, so that its upper face is at 0, level with the shelves.
    pane.Add<BoxCollider>(Vec3{2 * PaneHalfWidth, 0.1f, 2 * PaneHalfDepth}, Vec3{0, -0.05f, 0});
    // Starts hidden while the other is shown: two see-through copies in one place would look
    // denser than a single pane.
    SceneObject& whole = AddMesh(pane, "MainGlass", PaneMesh(), {}, GlassMaterial()).Object().SetActive(false);
    SceneObject& laid = AddMesh(pane, "BrokenGlass", PaneMesh(), {}, GlassMaterial()).Object();
    for (const Ref<SceneObject>& shown : {Ref<SceneObject>{whole}, Ref<SceneObject>{laid}})
        shown->Get<MeshRenderer>()->castsShadow = false;
    return pane.Add<GlassBehaviour>(GlassValues{._playerJumpPoint = pane.AddChild("JumpPoint"),
                                                ._isRight = isRight,
                                                ._mainGlass = whole,
                                                ._brokenGlass = laid,
                                                ._glassPieceRoot = AddPieces(pane),
                                                ._targetColor = Palette::Stop.WithAlpha(0.5f)});
}

// Returns where the pairs stand, so that the frame is built around the same places.
std::vector<float> AddPairs(SceneObject& bridge) {
    std::vector<float> pairZ;
    for (int index = 0; index < GlassPlayerBehaviour::BridgePairs; ++index) {
        const float z = FirstPairZ + PairSpacing * static_cast<float>(index);
        SceneObject& pair = bridge.AddChild("DualGlass", {.at = {0, 0, z}});
        // Braces evaluate from left to right, so the left pane is made first and comes first in
        // the pair.
        pair.Add<DualGlassBehaviour>(DualGlassValues{{AddPane(pair, false), AddPane(pair, true)}});
        pairZ.push_back(z);
    }
    return pairZ;
}

// Made once and shared by the avatars. The way back to Idle has no condition, so it comes last,
// after Jump's trigger and Walk's flag.
const AnimatorGraphPtr& AvatarGraph() {
    static const AnimatorGraphPtr graph = MakeGraph({{
        .states = {{"Idle", Clips::Idle(2)}, {"Jump", Clips::Jump(), 1, true}, {"Walk", Clips::Walk()}},
        .transitions = {{"", "Jump", {When::Triggered("Jump1")}, 0.08f},
                        {"", "Walk", {When::Is("Walk")}, 0.2f},
                        {"", "Idle", {}, 0.2f}},
    }});
    return graph;
}

void BuildAvatar(SceneObject& avatar, Ref<VirtualCamera> cam) {
    avatar.SetName("Avatar");
    const Figure figure = AddFigure(avatar, {.outfit = Outfit::Player, .face = Face::Worried, .graph = AvatarGraph()});
    figure.animator->appliesRootMotion = true;
    // The ragdoll's colliders start switched off, so that they do not disturb the animated figure;
    // it meets only the ground and other ragdolls.
    AddRagdoll(
        figure,
        {.layer = Layers::Ragdoll, .meets = MaskOf(Layers::Ground, Layers::Ragdoll), .areCollidersEnabled = false});
    avatar.Add<GlassPlayerBehaviour>(GlassPlayerValues{._hips = figure[Bone::Hips], ._cam = cam});
}

// For avatars made during play: the camera stays empty here, and RespawnNewPlayer hands over the
// current one through Initialize.
void AvatarTemplate(SceneObject& avatar) {
    BuildAvatar(avatar, {});
}

void AddWater(SceneObject& level) {
    const float middleZ = (GlassSet::TankNearZ + GlassSet::TankFarZ) / 2;
    const Vec3 inside{2 * GlassSet::TankHalfWidth, 1, GlassSet::TankFarZ - GlassSet::TankNearZ};
    // The box is one unit high, so a middle 0.5 below WaterY puts its top at the surface. As a
    // trigger it stops nothing, and it answers to ragdolls alone, not to shards.
    SceneObject& water =
        level.AddChild("WaterSurface", {.at = {0, GlassSet::WaterY - 0.5f, middleZ}}).SetLayer(Layers::Ground);
    water.Add<BoxCollider>(inside).SetTrigger(true).meets = MaskOf(Layers::Ragdoll);
    water.Add<GroundController>();
    // What falls in floats with its back at the surface, clear of the water's tint, as near the camera as it gets.
    constexpr float RestDepth = 0.2f;
    // This solid box has its top 0.2 lower, at -10.7, so a falling body passes into the trigger
    // before it comes to rest.
    level.AddChild("WaterRest", {.at = {0, GlassSet::WaterY - RestDepth - 0.5f, middleZ}})
        .SetLayer(Layers::Ground)
        .Add<BoxCollider>(inside);
}

/// The splash thrown out in a crown around the fallen avatar, not up at the camera that looks down on it; it is
/// played at a smaller scale still, to leave the avatar in sight through the spray.
ParticleSettings SplashCrown() {
    ParticleSettings splash = Effects::WaterSplash();
    splash.burst = 30;
    splash.startBox = {0.4f, 0, 0.4f};
    splash.spreadDegrees = 64;
    splash.speed = {3, 6.5f};
    return splash;
}

struct Cameras {
    Ref<VirtualCamera> follow;
    Ref<VirtualCamera> second;
};

Cameras AddCameras(SceneObject& level, SceneObject& avatar) {
    const Lens lens{.nearest = 0.3f, .farthest = 160};
    SceneObject& cameras = level.AddChild("Cameras");
    // The opening view, and the only one of the three left on; the first tap enables the first
    // follow camera through ChangeStartCam.
    AddCamera(cameras, StartPoint + Vec3{0, 6, -4.5f}, StartPoint + Vec3{0, -2, 8}, {.lens = lens});
    // Both follow cameras share these settings, so changing from one to the other changes the
    // avatar in view and not the framing.
    const Shot follow{.lens = lens,
                      .follow = avatar,
                      .followOffset = {0, 6, -3.2f},
                      .lookAt = avatar,
                      .aimOffset = {0, -1.5f, 4.2f},
                      .lag = 0.06f};
    VirtualCamera& first = AddCamera(cameras, {}, {}, follow);
    VirtualCamera& second = AddCamera(cameras, {}, {}, follow);
    first.SetEnabled(false);
    second.SetEnabled(false);
    return {first, second};
}

} // namespace

void GlassTemplate(SceneObject& root) {
    MakeLevel<GlassSteppingLevelBehaviour>(root, {._skybox = GlassSet::GlassSky(), ._blendSeconds = 1.1f},
                                           Vec3{52, -35, 0});
    GlassSet::AddRoom(root);
    AddWater(root);

    SceneObject& bridge = root.AddChild("Bridge");
    // The argument is evaluated first, so the panes exist before the frame is added around them.
    GlassSet::AddBridgeFrame(bridge, AddPairs(bridge), PaneHalfWidth, PaneHalfDepth, PaneX);
    SceneObject& avatar = bridge.AddChild("Avatar", {.at = StartPoint});
    const Cameras cameras = AddCameras(root, avatar);
    BuildAvatar(avatar, cameras.follow);

    bridge.Add<GlassController>(GlassControllerValues{bridge.AddChild("FarSide", {.at = FarSide})});
    // Added after BuildAvatar, since the lookup of the first avatar's behaviour needs it to be
    // there. StartPoint is an object of its own, so it stays behind when the avatar moves off.
    bridge.Add<GlassPlayerController>(GlassPlayerControllerValues{
        ._firstPlayer = avatar.Get<GlassPlayerBehaviour>(),
        ._playerTemplate = AvatarTemplate,
        ._cam = cameras.follow,
        ._secondCam = cameras.second,
        ._startPoint = bridge.AddChild("StartPoint", {.at = StartPoint}),
        ._waterSplashFx = AddEffect(bridge, SplashCrown(), {.scale = Vec3{0.6f}}),
        ._dustFx = AddEffect(bridge, Effects::Dust()),
    });

    SceneObject& hud = AddLevelHud(root);
    hud.Add<TimerController>(TimerValues{._timeText = AddClock(hud)});
    AddEndScene(root);
}

} // namespace Game
