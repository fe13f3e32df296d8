/*
 * Builds the slap game's level in code: ground, tiles, aiming marks, man, prizes, cameras and the
 * player's arms. SlapGameTemplate calls the Add helpers in turn and wires the refs it gets back
 * into the values of the camera and player controllers. Layers keep the parts from disturbing each
 * other: the thrown tile meets the ground and the target tile, the ragdoll the ground, and the
 * prize ray the prizes. The moves of the man's hand and gaze and of the slapping arm are clips
 * that shift joints from where they were placed. AddSlapGameUI stands apart, since it builds on
 * the in-game panel and not on the level's root.
 */
#include "minigames/SlapGame/slap_game_template.hpp"

#include "art/effects.hpp"
#include "art/faces.hpp"
#include "art/figure.hpp"
#include "art/outfits.hpp"
#include "art/props.hpp"
#include "art/shapes.hpp"
#include "art/widgets.hpp"
#include "engine/render/picture.hpp"
#include "game/flow/level_template.hpp"
#include "minigames/SlapGame/slap_game_level_behaviour.hpp"
#include "minigames/SlapGame/slap_game_player_controller.hpp"

namespace Game::Minigames::SlapMiniGame {
namespace {

using namespace Shapes;
using namespace Scripts;

/// The figures are toys of a little over a metre.
constexpr float ManScale = 0.62f;
// The slap camera aims at a point 0.66 above this one, so moving the man moves that view with him.
const Vec3 ManAt{0, 0, 0.55f};
/// Where the player's eyes are; the player faces +z.
const Vec3 EyesAt{0, 0.95f, -0.85f};
// Half of this is 0.17, just what the target needs: it lies up to 0.12 from the middle along each
// axis, and its disc has a radius of 0.05.
constexpr float TileSide = 0.34f;
constexpr float TileThickness = 0.034f;
constexpr float ThrownTileSide = 0.2f;
/// Light enough for one push of the throw to carry it to the target.
constexpr float ThrownTileKilograms = 0.05f;
constexpr float OnTargetMetres = 0.125f;

Material PlayerSkin() {
    return {Palette::Sunflower, TextureOf(Face::Smile)};
}

/// A folded card, with a star stamped on its face.
Shape TileShape(float side, float thickness, Rgba color) {
    // The edge radius must stay below half the thickness: 0.034 / 2.5 = 0.0136 against 0.017
    // leaves the faces flat. Star and ring float 0.001 above the top face, or they would flicker
    // against it.
    return Shape{}
        .Add(RoundedBox({side, thickness, side}, thickness / 2.5f), color)
        .Add(Flat(StarOutline(side * 0.3f, side * 0.14f)), Palette::Cream, {.at = {0, thickness / 2 + 0.001f, 0}})
        .Add(Ring(side * 0.36f, side * 0.4f), Palette::Cream, {.at = {0, thickness / 2 + 0.001f, 0}});
}

void AddGround(SceneObject& parent) {
    // What a tile lands on, wherever it lands: the platform, and under everything a floor without end.
    parent.AddChild("PlatformTop")
        .SetTag(GroundTag)
        .SetLayer(Game::Layers::Ground)
        .Add<BoxCollider>(Vec3{2 * PlatformHalfWidth, 1, PlatformLength}, Vec3{0, -0.5f, 0});
    // Centred at -1.7 and one unit thick, so its top is at -1.2, below the platform's top at 0.
    parent.AddChild("Underneath")
        .SetTag(GroundTag)
        .SetLayer(Game::Layers::Ground)
        .Add<BoxCollider>(Vec3{2000, 1, 2000}, Vec3{0, -1.7f, 0});
}

// The tile's centre sits half a thickness up, so its underside rests on the platform at y = 0.
Ref<FlipTileBehaviour> AddFlipTile(SceneObject& parent) {
    SceneObject& tile = AddMesh(parent, "FlipTile", TileShape(TileSide, TileThickness, Palette::Coral),
                                {.at = {0, TileThickness / 2, 0}})
                            .Object()
                            .SetTag(TileTag)
                            .SetLayer(SlapLayers::Tile);
    // Kinematic, so neither gravity nor the thrown tile moves it while it stays in that mode.
    tile.Add<RigidBody>(BodySettings{.isKinematic = true, .mass = 0.3f, .isContinuous = true});
    tile.Add<BoxCollider>(Vec3{TileSide, TileThickness, TileSide}).friction = 1;
    ParticleSettings burst = Effects::Sparkles(Palette::Sunflower);
    burst.burst = 30;
    // A child of the level and not of the tile, so the sparkles don't turn over with it.
    ParticleSystem& flip = AddEffect(parent, burst, {.at = {0, 0.05f, 0}, .scale = Vec3{0.35f}});
    return tile.Add<FlipTileBehaviour>(FlipTileValues{flip});
}

} // namespace

// Returns the hand as well as the two tiles, because the template places the point of release
// relative to it.
TileParts AddTiles(SceneObject& parent) {
    AddGround(parent);
    TileParts parts{.flipTile = AddFlipTile(parent)};

    SceneObject& hand = parent.AddChild("ThrowHand", {.at = {0.18f, 0.6f, -0.8f}, .turn = {-55, -12, 0}});
    AddMesh(hand, "Arm", LimbMeshOf(Outfit::Player, Bone::RightArm), {.scale = Vec3{ManScale}}, PlayerSkin())
        .castsShadow = false;
    // The pitch of 55 undoes the hand's -55, so the tile lies about level in the hand.
    SceneObject& tile = AddMesh(hand, "ThrowTile", TileShape(ThrownTileSide, 0.025f, Palette::Sunflower),
                                {.at = {0, -0.3f, 0.03f}, .turn = {55, 0, 0}})
                            .Object()
                            .SetLayer(SlapLayers::ThrownTile);
    // Continuous, because a tile this thin could otherwise pass through the ground or the target
    // tile between two physics steps.
    tile.Add<RigidBody>(BodySettings{.isKinematic = true, .mass = ThrownTileKilograms, .isContinuous = true});
    Collider& shape = tile.Add<BoxCollider>(Vec3{ThrownTileSide, 0.025f, ThrownTileSide});
    // Leaves out the ragdoll and the prizes, so a throw isn't stopped or turned aside by them.
    shape.meets = MaskOf(Game::Layers::Ground, SlapLayers::Tile);
    // Enough grip to stop where it lands, rather than slide on across the platform.
    shape.friction = 2;
    parts.throwTile = tile.Add<ThrowingTileBehaviour>();
    parts.hand = hand;
    return parts;
}

namespace {

struct Aim {
    Ref<Renderer> crossHair;
    Ref<SceneObject> target;
};

Aim AddAim(SceneObject& parent) {
    Shape sight = Shape{}.Add(Ring(0.045f, 0.058f));
    // Each bar runs from 0.03 to 0.075 out from the centre. It crosses the ring, which spans 0.045
    // to 0.058, and leaves the middle open for the target to show through.
    for (const float turn : {0.0f, 90.0f, 180.0f, 270.0f})
        sight.Add(Flat({{-0.006f, 0.03f}, {0.006f, 0.03f}, {0.006f, 0.075f}, {-0.006f, 0.075f}}),
                  {.turn = {0, turn, 0}});
    // The red comes from the material, not from the shape as in the bullseye, so a single colour
    // change on the renderer tints the whole sight.
    MeshRenderer& crossHair =
        AddMesh(parent, "CrossHair", sight, {}, {.color = Palette::Stop, .shading = Shading::Unlit});
    crossHair.castsShadow = false;

    const Shape bullseye = Shape{}
                               .Add(Disc(0.05f), Palette::Ink)
                               .Add(Ring(0.022f, 0.036f), Palette::Cream, {.at = {0, 0.001f, 0}})
                               .Add(Disc(0.01f), Palette::Cream, {.at = {0, 0.001f, 0}});
    // Starts 0.003 below the crosshair, more than the 0.001 by which its cream parts are raised,
    // so the sight is drawn clear above it.
    MeshRenderer& target = AddMesh(parent, "Target", bullseye, {.at = {0, -0.003f, 0}});
    target.castsShadow = false;
    return {crossHair, target.Object()};
}

// Each clip drives two joints: goals[0] is the hand and goals[1] the gaze. AddManInSuit must list
// the goals in that same order when it makes the Animator.
ClipPtr RigClip(float seconds, bool loops, std::function<void(std::span<JointKey>, float)> pose) {
    return std::make_shared<const Clip>(2, ClipSettings{.seconds = seconds, .loops = loops, .pose = std::move(pose)});
}

/// The goals of the man's hand and gaze, in his own unscaled space, as shifts from where his right hand hangs and
/// from a point straight ahead of his eyes.
AnimatorGraphPtr HandRigGraph() {
    // A pose that doesn't change over time. The inner lambda copies both shifts, since the clip
    // outlives this call and its parameters.
    const auto hold = [](Vec3 hand, Vec3 look) {
        return RigClip(1, true, [=](std::span<JointKey> goals, float) {
            goals[0].shift = hand;
            goals[1].shift = look;
        });
    };
    // Shared by Steady and the first key of the slap, so the swing starts from where the man
    // already holds his hand.
    const Vec3 raised{0.25f, 0.85f, -0.15f};
    // Keys are shares of the half second: the hand has crossed over by 0.2, which is 0.1 s in, and
    // slows down from there. The gaze isn't keyed, so he keeps looking straight ahead.
    const ClipPtr slap = RigClip(0.5f, false, [=](std::span<JointKey> goals, float phase) {
        goals[0].shift = Keyed(phase, {std::pair{0.0f, raised},
                                       {0.2f, Vec3{-0.35f, 0.55f, 0.55f}},
                                       {0.45f, Vec3{-0.6f, 0.35f, 0.35f}},
                                       {1.0f, Vec3{-0.5f, 0.3f, 0.3f}}});
    });
    // Loops with the gaze point 1.4 to one side, which keeps his head turned away for as long as
    // the state lasts.
    const ClipPtr rub = RigClip(1.2f, true, [](std::span<JointKey> goals, float phase) {
        goals[0].shift = Vec3{0.16f, 0.68f, 0.02f} + Vec3{0, 0.04f, 0} * Wave(phase * 2);
        goals[1].shift = Vec3{1.4f, 0.2f, -0.3f};
    });
    using When::Triggered;
    // The trigger names are a contract with whoever drives this Animator. No transition leads back
    // to Idle and none goes without a trigger, so each pose lasts until the next trigger.
    return MakeGraph({{.states = {{"Idle", hold({}, {})},
                                  {"Steady", hold(raised, {})},
                                  {"Slap", slap, 1, true},
                                  {"GiveMoney", hold({-0.05f, 0.4f, 0.42f}, {0, -0.4f, 0})},
                                  {"GetSlap", rub}},
                       .transitions = {{"", "Steady", {Triggered("Steady")}, 0.3f},
                                       {"", "Slap", {Triggered("Slap")}, 0.05f},
                                       {"", "GiveMoney", {Triggered("GiveMoney")}, 0.3f},
                                       {"", "GetSlap", {Triggered("GetSlap")}, 0.08f}}}});
}

/// The player's own right arm, which swings in from below the view.
Ref<Animator> AddSlapHand(SceneObject& parent) {
    SceneObject& rig = parent.AddChild("SlapHand");
    // Out of both views until it swings.
    SceneObject& shoulder = rig.AddChild("Shoulder", {.at = EyesAt + Vec3{0.55f, -0.6f, 0.05f}, .turn = {-40, 0, 0}});
    AddMesh(shoulder, "Arm", LimbMeshOf(Outfit::Player, Bone::LeftArm), {.scale = Vec3{ManScale}}, PlayerSkin())
        .castsShadow = false;
    // Sets no key at all, which leaves the shoulder where it was placed, out of view.
    const ClipPtr rest = std::make_shared<const Clip>(1, ClipSettings{.pose = [](std::span<JointKey>, float) {}});
    const ClipPtr slap = std::make_shared<const Clip>(
        1, ClipSettings{.seconds = 0.6f, .loops = false, .pose = [](std::span<JointKey> joints, float phase) {
                            // Starts already lifted into view, sweeps from right to left by 0.18
                            // of the clip (about 0.11 s) while the yaw swings from -50 to 40, then
                            // sinks. The last keys of shift and turn are zero, which is the rest
                            // pose, so going back to Rest causes no jump.
                            joints[0].shift = Keyed(phase, {std::pair{0.0f, Vec3{0.05f, 0.45f, 0.55f}},
                                                            {0.18f, Vec3{-0.45f, 0.42f, 0.6f}},
                                                            {0.5f, Vec3{-0.55f, 0.2f, 0.3f}},
                                                            {1.0f, Vec3{}}});
                            joints[0].turn = Keyed(phase, {std::pair{0.0f, Vec3{-50, -50, 0}},
                                                           {0.18f, Vec3{-50, 40, 0}},
                                                           {0.5f, Vec3{-20, 40, 0}},
                                                           {1.0f, Vec3{}}});
                        }});
    // The way back to Rest needs no trigger, so one "Slap" plays the whole swing and puts the arm
    // away again.
    return rig.Add<Animator>(
        std::vector<Ref<SceneObject>>{shoulder},
        MakeGraph({{.states = {{"Rest", rest}, {"Slap", slap, 1, true}},
                    .transitions = {{"", "Slap", {When::Triggered("Slap")}, 0.03f}, {"Slap", "Rest", {}, 0.1f}}}}));
}

Shape SlapPrize() {
    const std::vector<Vec2> palm = Rounded({{-0.3f, -0.5f},
                                            {0.3f, -0.5f},
                                            {0.34f, 0.05f},
                                            {0.6f, 0.25f},
                                            {0.5f, 0.38f},
                                            {0.3f, 0.3f},
                                            {0.3f, 0.55f},
                                            {-0.32f, 0.55f}},
                                           0.1f);
    // The slab is made lying flat, and the turn of -90 stands it up with the fingers' end on top.
    Shape prize = Shape{}.Add(Slab(palm, 0.16f, 0.05f), Palette::Coral, {.turn = {-90, 0, 0}});
    // Fingers 0.15 thick at steps of 0.16 leave a gap of 0.01 between them. Their lower ends reach
    // below the palm's top edge at 0.55, so hand and fingers look like one piece.
    for (const float x : {-0.24f, -0.08f, 0.08f, 0.24f})
        prize.Add(Capsule(0.075f, 0.5f), Palette::Coral, {.at = {x, 0.7f, 0}});
    return prize;
}

Shape CashPrize() {
    Shape prize;
    // Bills 0.09 thick at steps of 0.1 don't touch. The turns run -14, -7, 0, 7, 14, which fans
    // the pile evenly around the third bill.
    for (int bill = 0; bill < 5; ++bill)
        prize.Add(RoundedBox({1.2f, 0.09f, 0.62f}, 0.03f), bill % 2 ? Palette::Mint : Palette::Go,
                  {.at = {0, 0.1f * static_cast<float>(bill), 0}, .turn = {0, static_cast<float>(bill * 7 - 14), 0}});
    prize.Add(Ring(0.16f, 0.22f), Palette::Cream, {.at = {0, 0.46f, 0}});
    // Wrapped in a second shape so that the pile tips over as a whole, its top with the ring
    // towards the player.
    return Shape{}.Add(prize, {.turn = {-70, 0, 0}});
}

Ref<SlapGamePrizeSelection> AddPrizes(SceneObject& parent) {
    SceneObject& prizes = parent.AddChild("Prizes");
    const auto add = [&](const char* name, const Shape& shape, const char* caption, float x) -> SceneObject& {
        SceneObject& prize = prizes.AddChild(name, {.at = {x, 0.68f, 0.12f}, .turn = {12, 0, 0}, .scale = Vec3{0.1f}})
                                 .SetLayer(SlapLayers::Prize);
        AddMesh(prize, "Shape", shape).castsShadow = false;
        AddWorldText(prize, caption, 0.42f, {.at = {0, -0.8f, -0.2f}});
        // In the prize's own space, which is scaled by 0.1, so the box is 0.16 wide. With centres
        // at -0.11 and 0.11, each box covers 0.03 to 0.19 on its side, and the two can't overlap.
        // It reaches down to -1.1, so a tap on the caption at -0.8 counts too.
        prize.Add<BoxCollider>(Vec3{1.6f, 2.2f, 0.6f}, Vec3{0, 0, 0});
        return prize;
    };
    SceneObject& slap = add("SlapPrize", SlapPrize(), "SLAP", -0.11f);
    SceneObject& money = add("CashPrize", CashPrize(), "CASH", 0.11f);
    // With this mask the tap's ray passes through the man and the tiles and finds prizes alone.
    return prizes.Add<SlapGamePrizeSelection>(PrizeSelectionValues{slap, money, MaskOf(SlapLayers::Prize)});
}

// The fog is full at 80, well before the cameras' far plane at 200, so nothing is seen to be cut
// off there.
Sky StationSky() {
    Sky sky = Props::DaySky();
    sky.fogStart = 20;
    sky.fogEnd = 80;
    sky.shadowDistance = 8;
    return sky;
}

} // namespace

Ref<ManInSuitBehaviour> AddManInSuit(SceneObject& parent) {
    SceneObject& man = parent.AddChild("ManInSuit", {.at = ManAt, .turn = {0, 180, 0}, .scale = Vec3{ManScale}});
    const Figure figure = MakeFigure(man, {.outfit = Outfit::Suit});
    // Gives the bones the rigid bodies that the ragdoll controller collects. It doubles their
    // masses when created, so these 2 kilograms end up as 4.
    AddRagdoll(figure, {.layer = Game::Layers::Ragdoll, .meets = MaskOf(Game::Layers::Ground), .limbKilograms = 2});
    AddMesh(figure[Bone::Spine], "Tie",
            Shape{}.Add(Flat({{0, 0.02f}, {0.05f, -0.06f}, {0, -0.3f}, {-0.05f, -0.06f}}), Palette::Stop),
            {.at = {0, 0.36f, 0.205f}, .turn = {-90, 0, 0}});

    // The bone offsets from the hips down to the hand add up to where the hand hangs at rest in
    // the man's unscaled space. The clips' shifts count from here, so a zero shift leaves the hand
    // hanging.
    const Vec3 handRest = RestOf(Bone::Spine).offset + RestOf(Bone::RightArm).offset +
                          RestOf(Bone::RightForeArm).offset + RestOf(Bone::RightHand).offset +
                          RestOf(Bone::Hips).offset;
    SceneObject& rig = man.AddChild("HandRig");
    SceneObject& handGoal = rig.AddChild("HandGoal", {.at = handRest});
    SceneObject& lookGoal = rig.AddChild("LookGoal", {.at = {0, 1.45f, 2}});
    auto& rigAnimator = rig.Add<Animator>(std::vector<Ref<SceneObject>>{handGoal, lookGoal}, HandRigGraph());
    // The elbow's direction is turned into world space once, here: with the man turned by 180, (1,
    // -0.6, -0.4) becomes (-1, -0.6, 0.4). It doesn't follow him if he is turned later.
    auto& constraint = man.Add<HandRigConstraint>(HandRigValues{._bodyAnimator = figure.animator,
                                                                ._hand = figure[Bone::RightHand],
                                                                ._handGoal = handGoal,
                                                                ._elbowBend = man.Rotation() * Vec3{1, -0.6f, -0.4f},
                                                                ._head = figure[Bone::Head],
                                                                ._lookGoal = lookGoal});

    // Made inactive before the fountain is added, because the effect plays on activation:
    // switching this object on sets it off.
    SceneObject& blast = man.AddChild("MoneyBlast", {.at = {0, 0.9f, 0.5f}, .scale = Vec3{0.3f}}).SetActive(false);
    AddEffect(blast, Effects::OnActivation(Effects::CoinFountain()));
    ParticleSettings stars = Effects::Sparkles(Palette::Sunflower);
    stars.burst = 40;
    ParticleSystem& slapped = AddEffect(figure[Bone::Head], stars, {.at = HeadCenter, .scale = Vec3{0.7f}});

    // Has to come after AddRagdoll, which gives the head the body fetched here.
    man.Add<SlapGameRagDollController>(SlapGameRagDollValues{figure[Bone::Head].Get<RigidBody>()});
    return man.Add<ManInSuitBehaviour>(ManInSuitValues{rigAnimator, figure.animator, constraint, blast, slapped});
}

void SlapGameTemplate(SceneObject& root) {
    MakeLevel<SlapGameLevelBehaviour>(root, {._skybox = StationSky(), ._blendSeconds = 0.9f}, Vec3{52, -35, 0});
    AddStation(root);
    const TileParts tiles = AddTiles(root);
    const Aim aim = AddAim(root);
    AddManInSuit(root);
    AddPrizes(root);

    SceneObject& game = root.AddChild("Game");
    const Lens lens{.fieldOfView = 60, .nearest = 0.05f, .farthest = 200};
    // High and far enough back for the man to stand whole beyond the tiles, with the player's hand in the corner.
    VirtualCamera& throwCam = AddCamera(game, {0, 1.6f, -1.45f}, {0, 0.2f, 0.3f}, {.lens = lens});
    VirtualCamera& slapCam = AddCamera(game, EyesAt, ManAt + Vec3{0, 0.66f, 0}, {.lens = lens});
    // Only a pose, without a camera of its own: the slap view pushed 0.06 to the left. The tilt is
    // multiplied on the right, so it turns about the slap camera's own axes, and that camera must
    // therefore exist first.
    SceneObject& slapped = game.AddChild("Slapped", {.at = EyesAt + Vec3{-0.06f, -0.02f, 0}});
    slapped.SetRotation(slapCam.Object().Rotation() * Euler({2, -10, 7}));
    game.Add<SlapGameCamController>(SlapGameCamValues{slapCam, throwCam, slapped});
    // Values not named here keep their defaults, among them two throws in a series and a range of
    // 0.12. Those that are named must stay in the order of their declaration.
    game.Add<SlapGamePlayerController>(SlapGamePlayerValues{
        ._crossHair = aim.crossHair,
        ._targetIndicator = aim.target,
        ._throwTile = tiles.throwTile,
        ._flipTile = tiles.flipTile,
        ._throwHand = tiles.hand,
        ._handThrowTransform = root.AddChild("HandThrow", {.at = tiles.hand->Position() + Vec3{-0.04f, -0.05f, 0.2f}}),
        ._slapHandAnimator = AddSlapHand(root),
        ._crossHairAnim = [](float share) { return Eased(Ease::InOutSine, share); },
        ._onTargetThreshold = OnTargetMetres,
    });
}

Component& AddSlapGameUI(SceneObject& inGamePanel) {
    // Clear in the middle and red at the rim. A corner is about 129 pixels from the centre, nearly
    // the full radius of 130, so it gets almost all of the 0.85; up to 0.55 of the radius, about
    // 71 pixels, the red stays at 0.1 or less.
    const TexturePtr sting = PaintedTexture(108, 234, {}, [](Picture& picture) {
        picture.Fill(Brush::Radial({54, 117}, 130, Palette::Stop.WithAlpha(0), Palette::Stop.WithAlpha(0.85f))
                         .Through(0.55f, Palette::Stop.WithAlpha(0.1f)));
    });
    SceneObject& display = Widgets::AddGroup(inGamePanel, "SlapUI");
    // White leaves the texture's red as painted, and alpha 0 hides it until the controller raises
    // the alpha.
    Image& flash = Widgets::AddImage(display, Spot::Fill(), Colors::White.WithAlpha(0), {.texture = sting});
    return display.Add<SlapGameUIController>(SlapGameUIValues{flash});
}

} // namespace Game::Minigames::SlapMiniGame
