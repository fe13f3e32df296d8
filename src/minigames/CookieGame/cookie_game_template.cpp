/*
 * Builds the level of the cookie game under one root: table, tins, cookie, player, guard, cameras,
 * needle and tongue. Helpers build a group and return references to it, and CookieGameTemplate
 * hands those to the behaviours that run the game. The order matters, as later steps read what
 * earlier ones placed: the cameras aim at the cookie and the player's head, and the tongue takes
 * the needle controller. CookieBehaviour is added early and gets its values once the hands and
 * cameras exist.
 */
#include "minigames/CookieGame/cookie_game_template.hpp"

#include "art/clips.hpp"
#include "art/effects.hpp"
#include "art/figure.hpp"
#include "art/props.hpp"
#include "art/shapes.hpp"
#include "engine/physics/collider.hpp"
#include "game/flow/level_template.hpp"
#include "game/layers.hpp"
#include "minigames/CookieGame/cookie_set_template.hpp"
#include "minigames/CookieGame/directional_light_controller.hpp"
#include "minigames/CookieGame/tongue_behaviour.hpp"

namespace Game {
namespace {

using namespace Shapes;
using namespace Minigames::CookieGame;
using namespace Minigames::CookieGame::Scripts;
using Minigames::CookieGame::Scripts::Behaviours::CookieBehaviour;
using Minigames::CookieGame::Scripts::Behaviours::CookieValues;

// Set on the cookie and passed as a mask to TongueBehaviour; the two have to name the same layer.
constexpr int CookieLayer = Layers::FirstFree;
constexpr Rgba Gold = Rgba::Hex(0xFFC531);
constexpr Vec3 SunRotation{50, -30, 0};
// The fog set by TeaTableSky is complete at 26, well before the far plane at 60 cuts the table
// off.
const Lens CloseLens{.nearest = 0.2f, .farthest = 60};

struct CookieParts {
    Ref<CookieBehaviour> behaviour;
    std::vector<Ref<Minigames::CookieGame::Scripts::Behaviours::CookieData>> shapes;
};

CookieParts AddCookie(SceneObject& level) {
    constexpr Vec3 InTheTin{0, 0.32f, 0};
    // The cookie's quarter turn and the face's opposite one cancel out, so the face lies level in
    // the tin while the cookie's own z axis points up out of it. Turning that z towards a camera
    // is then enough to show the face.
    SceneObject& cookie =
        level.AddChild("Cookie", {.at = TeaTable::BoxSpot + InTheTin, .turn = {-90, 0, 0}}).SetLayer(CookieLayer);
    const float across = 2 * TeaTable::CookieRadius;
    // Given in the cookie's own axes, so the thin side is z: it reaches from -0.05 to 0.25, which
    // takes in the dough and the back layer above it.
    cookie.Add<BoxCollider>(Vec3{across, across, 0.3f}, Vec3{0, 0, 0.1f});
    // The cookie's pieces lie in the xz plane of its face, which is level once the cookie lies on the plate.
    SceneObject& face = cookie.AddChild("Face", {.turn = {90, 0, 0}});
    // Added bare, because its values include cameras and hands that are built later;
    // CookieGameTemplate wires them in.
    CookieParts parts{.behaviour = cookie.Add<CookieBehaviour>()};
    for (const CookieShape& shape : CookieShapes())
        parts.shapes.emplace_back(AddCookieShape(face, shape));
    return parts;
}

// Adds a pair of mitts under one object, so that moving it moves both. They mirror each other by
// the sign of side: with apart at 1.02, one stands at x -1.02 turned by -28 degrees, the other at
// 1.02 turned by 28.
SceneObject& AddHands(SceneObject& parent, std::string name, const Placement& placement, float apart) {
    SceneObject& hands = parent.AddChild(std::move(name), placement);
    for (const float side : {-1.0f, 1.0f})
        AddMesh(hands, "Mitt", MittMesh(), {.at = {side * apart, 0, 0.05f}, .turn = {0, 0, side * 28}});
    return hands;
}

struct Boxes {
    Ref<Renderer> box;
    Ref<SceneObject> goldenCookie;
    Ref<SceneObject> goldenCookieBox;
    Ref<SceneObject> goldenBoxCover;
    Ref<SceneObject> goldenBoxHands;
    Ref<SceneObject> goldenParticle;
    Ref<SceneObject> goldenCookieMovePoint;
};

// Builds both tins. The plain one belongs to the level, while the golden one hangs from its hands
// and carries its cookie, cover and sparkles, so moving the hands brings everything along.
Boxes AddBoxes(SceneObject& level) {
    constexpr float TinHeight = 0.4f;
    Boxes boxes;
    MeshRenderer& box =
        AddMesh(level, "Box", TinShape(Palette::Violet, Palette::Cream, 0.98f, TinHeight), {.at = TeaTable::BoxSpot});
    box.Object().SetActive(false);
    boxes.box = box;

    SceneObject& hands = AddHands(level, "GoldenBoxHands", {.at = TeaTable::BoxSpot + Vec3{0, 0.35f, 1.15f}}, 1.02f);
    boxes.goldenBoxHands = hands;
    SceneObject& tin = AddMesh(hands, "GoldenBox", TinShape(Gold, Palette::Cream, 0.9f, TinHeight),
                               {.at = {0, 0.1f, 0}}, {.gloss = 0.8f})
                           .Object();
    boxes.goldenCookieBox = tin;
    boxes.goldenCookie = AddMesh(tin, "GoldenCookie", GoldenCookieShape(),
                                 {.at = {0, 0.95f, -0.1f}, .turn = {-12, 0, 0}}, {.gloss = 0.3f, .glow = 0.1f})
                             .Object();
    // The cover sits at the height of the tin's rim, which TinShape puts 0.02 above the nominal
    // height. The dome is stretched to 0.88 * 1.6 = 1.408 tall and the knob's centre is at 1.42,
    // so the two have to change together.
    MeshRenderer& cover = AddMesh(tin, "GoldenBoxCover",
                                  Shape{}
                                      .Add(Dome(0.88f, 24), Colors::White, {.scale = {1, 1.6f, 1}})
                                      .Add(Sphere(0.1f, 10), Gold, {.at = {0, 1.42f, 0}}),
                                  {.at = {0, TinHeight + 0.02f, 0}},
                                  {.color = Colors::White.WithAlpha(0.3f), .blend = Blend::Alpha, .gloss = 0.5f});
    cover.castsShadow = false;
    boxes.goldenBoxCover = cover.Object();
    SceneObject& sparkles = tin.AddChild("GoldenParticle", {.at = {0, 0.9f, 0}});
    AddEffect(sparkles, Effects::Stream(Effects::Sparkles(Gold), 10), {.scale = Vec3{0.8f}});
    boxes.goldenParticle = sparkles;
    // A child of the level and not of the tin, so it stays put while the hands and the tin move.
    boxes.goldenCookieMovePoint =
        level.AddChild("GoldenCookieMovePoint", {.at = TeaTable::BoxSpot + Vec3{3.5f, 1.4f, 0.6f}});
    return boxes;
}

Ref<MeshRenderer> AddTongue(SceneObject& tongue) {
    constexpr Rgba Pink = Rgba::Hex(0xFF8FA8);
    // Broad and flat, with a groove down the middle, reaching up from below to its tip at the origin.
    const Shape shape = Shape{}
                            .Add(Capsule(0.2f, 0.7f, 16), Pink, {.at = {0, -0.15f, 0}, .scale = {1.25f, 0.85f, 0.28f}})
                            .Add(Capsule(0.02f, 0.34f, 6), Pink.Darker(0.18f), {.at = {0, -0.24f, -0.05f}});
    // The tilt is on the mesh's own object, so code that moves or turns the tongue need not know
    // of it.
    MeshRenderer& renderer = AddMesh(tongue, "TongueMesh", shape, {.turn = {-25, 0, 0}}, {.gloss = 0.5f});
    renderer.castsShadow = false;
    return renderer;
}

struct NeedleParts {
    Ref<SceneObject> needle;
    Ref<SceneObject> vibration;
    Ref<SceneObject> hand;
    Ref<SceneObject> particle;
};

// Builds the needle as nested objects. The outer one is the tip's position, Vibration inside it
// can shake without disturbing that position, and NeedleHand inside that can be hidden whole. The
// crumbs hang from the outer object, so they follow the tip but neither shake nor vanish with the
// hand. Hand and crumbs start hidden.
NeedleParts AddNeedle(SceneObject& level) {
    constexpr Rgba Steel = Rgba::Hex(0xD9E2EE);
    // Held nearly upright and leaning towards the camera, so that the hand stays in view wherever the tip is.
    const Vec3 along = Normalized(Vec3{-0.42f, 1, 0.4f});
    SceneObject& needle = level.AddChild("Needle", {.at = TeaTable::PlateSpot + Vec3{0, 0.4f, 0}});
    SceneObject& vibration = needle.AddChild("Vibration");
    SceneObject& hand = vibration.AddChild("NeedleHand").SetActive(false);
    // Everything is laid out along one direction from the origin. The cone starts at 0.06 and
    // points back by its height of 0.06, which brings its point to the origin, so the needle
    // object's position is where it touches.
    const Shape shape = Shape{}
                            .Add(Rod(along * 0.06f, along * 1.15f, 0.016f, 8), Steel)
                            .Add(Cone(0.016f, 0.06f, 8), Steel,
                                 {.at = along * 0.06f, .turn = EulerAngles(RotationBetween(Axis::Up, -along))})
                            .Add(Torus(0.03f, 0.008f, 10, 4), Steel, {.at = along * 1.17f, .turn = {90, 0, 0}});
    // It moves in every frame of a press, and the sun's shadows are redrawn only when a caster moves.
    AddMesh(hand, "NeedleMesh", shape, {}, {.gloss = 1}).castsShadow = false;
    AddMesh(hand, "Mitt", MittMesh(), {.at = along * 0.98f, .turn = {40, 0, 25}, .scale = Vec3{0.75f}}).castsShadow =
        false;
    SceneObject& particle = needle.AddChild("NeedleParticle").SetActive(false);
    ParticleSettings crumbs = Effects::Stream(Effects::Dust(), 14);
    crumbs.colors = {Rgba::Hex(0xF6C56A), Rgba::Hex(0xE8A24A)};
    AddEffect(particle, crumbs, {.scale = Vec3{0.25f}});
    return {needle, vibration, hand, particle};
}

AnimatorGraphPtr SoldierGraph() {
    // The shot lands as the aim ends.
    static const AnimatorGraphPtr graph = AimAndFireGraph(1.25f);
    return graph;
}

struct Guard {
    Ref<CookieSoldier> soldier;
    Ref<SceneObject> head;
};

// Seats the player and sets up the guard with his shot. The player comes first, because the
// guard's CookieSoldier needs the RigidBody of the player's head.
Guard AddPlayerAndGuard(SceneObject& level) {
    constexpr float StoolHeight = 0.42f;
    constexpr float GuardTinHeight = 0.7f;
    const AnimatorGraphPtr sitting = MakeGraph({{.states = {{"Sit", Clips::Sit()}}}});
    AddMesh(level, "Stool", Props::Drum(Palette::Coral),
            {.at = TeaTable::SeatSpot, .scale = {0.7f, StoolHeight, 0.7f}});
    const Figure player = AddFigure(
        level, {.outfit = Outfit::Player, .face = Face::Worried, .graph = sitting, .shadow = FigureShadow::Blob},
        {.at = TeaTable::SeatSpot, .turn = {0, 90, 0}});
    player.model->SetName("Player");
    // Done before the head's RigidBody is asked for below; the parts meet the ground layer alone.
    AddRagdoll(player, {.layer = Layers::Ragdoll, .meets = MaskOf(Layers::Ground)});

    AddMesh(level, "GuardTin", TinShape(Palette::Navy, Palette::Sunflower, 0.55f, GuardTinHeight),
            {.at = TeaTable::GuardSpot});
    const Vec3 towards = TeaTable::SeatSpot - TeaTable::GuardSpot;
    // The angle that turns +z towards the seat: a seat straight along +x would give atan2(1, 0),
    // 90 degrees, and one along +z gives 0. The muzzle flash takes the same yaw to point the same
    // way.
    const float yaw = glm::degrees(std::atan2(towards.x, towards.z));
    const Figure guard = AddFigure(
        level, {.outfit = Outfit::Soldier, .graph = SoldierGraph(), .shadow = FigureShadow::Blob},
        {.at = TeaTable::GuardSpot + Vec3{0, GuardTinHeight + 0.06f, 0}, .turn = {0, yaw, 0}, .scale = Vec3{1.15f}});

    // Flash and splash share one hidden parent, so switching it on shows both. It stands at the
    // level's origin, which is why world positions serve as local ones below; that holds as long
    // as the level itself is not moved or turned.
    SceneObject& shot = level.AddChild("Shot").SetActive(false);
    AddEffect(shot, Effects::MuzzleFlash(),
              {.at = guard.model->ToWorld({0.2f, 1.15f, 1.1f}), .turn = {0, yaw, 0}, .scale = Vec3{0.7f}});
    AddEffect(shot, Effects::OnActivation(Effects::PaintSplash()),
              {.at = player[Bone::Head].Position() + Vec3{0, 0.25f, 0}, .scale = Vec3{0.6f}});
    return {guard.model->Add<CookieSoldier>(CookieSoldierValues{shot, player[Bone::Head].Get<RigidBody>()}),
            player[Bone::Head]};
}

struct Cameras {
    Ref<VirtualCamera> lick;
    Ref<VirtualCamera> normal;
    Ref<VirtualCamera> defeat;
};

Cameras AddCameras(SceneObject& level, SceneObject& cookie, SceneObject& head) {
    // The same offset that the camera is given for following, so it begins where it would settle.
    const Vec3 start = cookie.Position() + TeaTable::LickCameraOffset;
    VirtualCamera& lick = AddCamera(level, start, cookie.Position(),
                                    {.priority = 11,
                                     .lens = CloseLens,
                                     .followOffset = TeaTable::LickCameraOffset,
                                     .lookAt = cookie,
                                     .screenPosition = {0.5f, 0.34f},
                                     .lag = 0.1f});
    // Seen from the +z side: 3.9 up and 1.47 across from its target, it looks down at about 69
    // degrees, with -z at the top of the screen, which is where the shapes' tops point.
    VirtualCamera& normal = AddCamera(level, TeaTable::PlateSpot + Vec3{0, 3.9f, 1.35f},
                                      TeaTable::PlateSpot + Vec3{0, 0, -0.12f}, {.lens = CloseLens});
    const Vec3 face = head.Position();
    VirtualCamera& defeat = AddCamera(level, face + Vec3{3.1f, 0.55f, -2.9f}, face + Vec3{-0.2f, -0.15f, 0.55f},
                                      {.lens = {.fieldOfView = 50, .nearest = 0.2f, .farthest = 60}});
    defeat.SetEnabled(false);
    return {lick, normal, defeat};
}

} // namespace

void CookieGameTemplate(SceneObject& root) {
    MakeLevel<CookieGameLevelBehaviour>(root, {._skybox = TeaTableSky(), ._blendSeconds = 1.2f}, SunRotation);
    root.Add<Minigames::CookieGame::Scripts::Controllers::DirectionalLightController>(
        Minigames::CookieGame::Scripts::Controllers::CookieLightValues{SunRotation, {55, -20, 0}});
    AddTeaTable(root);

    const Boxes boxes = AddBoxes(root);
    const CookieParts cookie = AddCookie(root);
    SceneObject& cookieObject = cookie.behaviour->Object();
    // Turns z from the lick spot towards where the lick camera stands. The cookie's face looks
    // along its own z, so taking over this turn shows it to the camera; hands and tongue share the
    // turn.
    const Vec3 facingCamera = EulerAngles(LookRotation(TeaTable::LickCameraOffset));
    SceneObject& lickSpot = root.AddChild("LickSpot", {.at = TeaTable::LickSpot, .turn = facingCamera});
    // The hands start 2.4 below the lick spot, and their spread is the cookie's radius plus 0.08,
    // which puts them at its rim.
    SceneObject& holdHands =
        AddHands(root, "HoldHands", {.at = TeaTable::LickSpot + Vec3{0, -2.4f, 0}, .turn = facingCamera},
                 TeaTable::CookieRadius + 0.08f);
    const Guard guard = AddPlayerAndGuard(root);
    const Cameras cameras = AddCameras(root, cookieObject, *guard.head);
    Wire(*cookie.behaviour, CookieValues{._tongueCam = cameras.lick,
                                         ._targetTransform = lickSpot,
                                         ._holdHands = holdHands,
                                         ._holdPoint = lickSpot,
                                         ._box = boxes.box,
                                         ._cookieDatas = cookie.shapes,
                                         ._goldenCookie = boxes.goldenCookie,
                                         ._goldenCookieBox = boxes.goldenCookieBox,
                                         ._goldenBoxCover = boxes.goldenBoxCover,
                                         ._goldenBoxHands = boxes.goldenBoxHands,
                                         ._goldenParticle = boxes.goldenParticle,
                                         ._goldenCookieMovePoint = boxes.goldenCookieMovePoint});

    const NeedleParts needle = AddNeedle(root);
    SceneObject& plate = root.AddChild("CookieTransform", {.at = TeaTable::PlateSpot});
    auto& needleController = root.AddChild("NeedleController")
                                 .Add<NeedleController>(NeedleValues{
                                     ._needleTransform = needle.needle,
                                     ._needleParticle = needle.particle,
                                     ._vibrationTransform = needle.vibration,
                                     ._needleSpeed = 0.36f,
                                     ._cookie = cookieObject,
                                     ._cookieTransform = plate,
                                     ._vCamNormal = cameras.normal,
                                     ._vCamDefeat = cameras.defeat,
                                     ._cookieSoldier = guard.soldier,
                                     ._needleVibrationAmount = 0.012f,
                                     ._needleVibrationDuration = 0.05f,
                                     ._lineRendererMaterial = {.color = Rgba::Hex(0x7A3E16), .shading = Shading::Unlit},
                                     ._lineOffset = {0, 0.03f, 0},
                                     ._lineScale = 0.045f,
                                     ._needleHand = needle.hand,
                                 });
    // Starts switched off, since the licking comes first; the tongue is handed the controller
    // below.
    needleController.SetEnabled(false);

    SceneObject& tongue = root.AddChild("Tongue", {.at = TeaTable::LickSpot, .turn = facingCamera});
    // The offset is normalised before it is scaled, so it is 0.12 towards the camera however far
    // away the camera stands.
    tongue.Add<TongueBehaviour>(TongueValues{._hands = {holdHands},
                                             ._tongueCam = cameras.lick,
                                             ._needle = needleController,
                                             ._cookie = cookie.behaviour,
                                             ._offset = Normalized(TeaTable::LickCameraOffset) * 0.12f,
                                             ._cookieLayer = MaskOf(CookieLayer),
                                             ._lickMultiplier = 42,
                                             ._renderer = AddTongue(tongue)});
    AddEndScene(root);
}

} // namespace Game
