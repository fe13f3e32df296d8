/*
 * Builds the whole main level in code, from the mat and its gates to the doll, soldiers, bots,
 * player, cameras, HUD and end scene. MainGameTemplate makes the field first, and the helpers
 * place most objects in the field's own space, where the start line is z 0 and the finish lies at
 * Mat.finishZ. Later steps lean on earlier ones: the cameras need the player, and the creative
 * presets read materials off finished scenery by child name.
 */
#include "game/main_game/main_game_template.hpp"

#include "game/main_game/creative_controller.hpp"

#include "art/props.hpp"
#include "art/shapes.hpp"
#include "art/widgets.hpp"
#include "game/flow/level_template.hpp"
#include "game/layers.hpp"
#include "game/main_game/buffer_gate_controller.hpp"
#include "game/main_game/camera_controller.hpp"
#include "game/main_game/directional_light_controller.hpp"
#include "game/main_game/finish_line_behaviour.hpp"
#include "game/main_game/play_mat_template.hpp"
#include "game/main_game/projectile_controller.hpp"
#include "game/main_game/red_light_green_light_level_behaviour.hpp"
#include "game/main_game/runner_template.hpp"
#include "game/main_game/speed_boost_arrow_controller.hpp"
#include "game/main_game/timer_controller.hpp"
#include "game/main_game/track_props.hpp"
#include "game/main_game/tutorial_behaviour.hpp"

namespace Game {
namespace {

using namespace Shapes;

constexpr PlayMatLayout Mat;
constexpr float DollScale = 5;
const Vec3 DollPosition{0, 0, Mat.finishZ + 19};

void AddBots(SceneObject& field) {
    constexpr int Columns = 7;
    constexpr int Count = 42;
    // With a fixed seed the draws repeat from build to build as long as their number and order
    // stay the same; one more draw in the loop changes the bots after it.
    RandomStream random{5};
    SceneObject& bots = field.AddChild("Bots");
    for (int index = 0; index < Count; ++index) {
        const auto [row, column] = std::div(index, Columns);
        // Columns are 1.25 apart and their jitter can differ by 0.4, so neighbours in a row keep
        // at least 0.85 between them; rows keep at least 1. Braces evaluate left to right, so x is
        // drawn before z.
        const Vec3 at{1.25f * static_cast<float>(column - 3) + random.Float(0.3f, 0.7f), 0,
                      1.6f + 1.7f * static_cast<float>(row) + random.Float(0, 0.7f)};
        SceneObject& bot = bots.AddChild("Bot", {.at = at}).SetTag("Enemy");
        CharValues values = BuildRunner(
            bot, {.color = JerseyColor(random.Int(0, 6)), .face = random.Pick(std::array{Face::Smile, Face::Worried})});
        values._forwardSpeed = random.Float(4.1f, 5.1f);
        values._leftRightSpeed = 1.1f;
        // With the default longest wait of 2 s, a bot that starts at 72 percent attention looks at
        // the light about every 0.56 s, and one at 100 percent almost without pause.
        bot.Add<EnemyController>(values, BotValues{._iqPercent = random.Float(72, 100)});
    }
    // Added once the bots exist, because its OnCreate goes through the bots it finds below this
    // object.
    bots.Add<EnemyPositionRandomizer>();
}

SceneObject& AddTrackPiece(SceneObject& field, std::string name, const Shape& shape, Vec3 at, Vec3 triggerSize) {
    MeshRenderer& piece = AddMesh(field, std::move(name), shape, {.at = at}, {.glow = 0.2f});
    piece.Object().Add<BoxCollider>(triggerSize).SetTrigger(true).meets = MaskOf(Layers::Runner);
    return piece.Object();
}

void AddSpeedPad(SceneObject& field, Vec3 at) {
    Shape pad = Shape{}.Add(RoundedBox({2.2f, 0.08f, 3.8f}, 0.04f), Palette::Navy);
    // The three chevrons, each 1 long and set 0.9 apart, reach from -1.5 to 1.6 on a pad that ends
    // at 1.9 either way.
    for (const float z : {-1.5f, -0.45f, 0.6f})
        pad.Add(Flat({{-0.8f, 0}, {0, 0.5f}, {0.8f, 0}, {0.8f, 0.5f}, {0, 1}, {-0.8f, 0.5f}}), Palette::Sunflower,
                {.at = {0, 0.06f, z}});
    AddTrackPiece(field, "SpeedPad", pad, at, {2, 2, 3.8f}).Add<SpeedBoostArrowController>();
}

void AddGate(SceneObject& field, Vec3 at, bool isShield) {
    constexpr float HalfWidth = 1.5f;
    constexpr float Height = 2.9f;
    const Rgba color = isShield ? Palette::Sky : Palette::Violet;
    Shape frame = Shape{}.Add(RoundedBox({2 * HalfWidth + 0.5f, 0.85f, 0.3f}, 0.14f, 1), color, {.at = {0, Height, 0}});
    for (const float side : {-1.0f, 1.0f})
        frame.Add(Cylinder(0.13f, Height, 0.04f, 10), color, {.at = {side * HalfWidth, Height / 2, 0}});
    if (isShield)
        frame.Add(HelmetShape(), {.at = {0, Height + 0.46f, 0}, .scale = Vec3{1.5f}});
    // The trigger ends 0.25 short of the middle of each post, so brushing past outside the frame
    // does not count as going through.
    SceneObject& gate =
        AddTrackPiece(field, isShield ? "ShieldGate" : "SlowGate", frame, at, {2 * HalfWidth - 0.5f, 4, 0.3f});
    gate.AddChild("Veil", {.at = {0, Height / 2, 0}})
        .Add<SpriteRenderer>(nullptr, Vec2{2 * HalfWidth, Height}, color.WithAlpha(0.28f));
    AddWorldText(gate, isShield ? "SHIELD" : "SLOW", 0.68f, {.at = {0, Height, -0.17f}});
    gate.Add<BufferGateController>(
        GateValues{._imBuffer = isShield, ._playerSpeedBoostValue = 2.5f, ._speedBoostSecond = 4});
}

void AddSpinner(SceneObject& field, Vec3 at, Rgba color) {
    Shape vanes = Sphere(0.2f, 8).Paint(Palette::Sunflower);
    for (const float turn : {0.0f, 90.0f})
        vanes.Add(RoundedBox({1.9f, 0.42f, 0.1f}, 0.05f), turn == 0 ? color : Palette::Cream,
                  {.turn = {0, turn + 25, 0}});
    SceneObject& post =
        AddMesh(field, "Spinner",
                Lathe({{0.4f, 0}, {0.36f, 0.12f}, {0.09f, 0.2f}, {0.08f, 1}}, 10).Paint(Palette::Wood), {.at = at})
            .Object();
    MeshRenderer& top = AddMesh(post, "Vanes", vanes, {.at = {0, 0.95f, 0}});
    top.castsShadow = false;
    post.Add<SpinningPropBehaviour>(SpinningPropValues{top.Object()});
    // The arms hang from the post and not from the vanes, so their triggers stay put while the
    // vanes turn. Each passes on the opposite sign of its side: the arm at x -0.6 gets 1, the one
    // at 0.6 gets -1.
    for (const int side : {-1, 1}) {
        SceneObject& arm = post.AddChild("Arm", {.at = {0.6f * static_cast<float>(side), 1, 0}});
        arm.Add<BoxCollider>(Vec3{0.6f}).SetTrigger(true).meets = MaskOf(Layers::Runner);
        arm.Add<PropTriggerBehaviour>(PropTriggerValues{-side});
    }
}

void AddTrackPieces(SceneObject& field) {
    AddSpeedPad(field, {-2.2f, 0, 19});
    AddSpeedPad(field, {2.2f, 0, 52});
    AddSpeedPad(field, {-1.5f, 0, 70});
    AddGate(field, {2.4f, 0, 32}, true);
    AddGate(field, {-2.4f, 0, 44}, false);
    AddSpinner(field, {3.3f, 0, 15}, Palette::Coral);
    AddSpinner(field, {-3.3f, 0, 29}, Palette::Violet);
    AddSpinner(field, {3.2f, 0, 66}, Palette::Coral);
}

/// Each stands on a drum at the edge of the mat, past the finish line, where every runner has him in view.
void AddFiringSquad(SceneObject& level, SceneObject& field) {
    constexpr float Scale = 2.3f;
    constexpr float DrumHeight = 1.8f;
    ShooterValues shooter{._isCheckShot = true};
    const MeshPtr drum = Props::Drum(Palette::Coral).Build();
    for (const Vec3& post : {Vec3{-4.2f, 0, 8}, Vec3{4.2f, 0, 8}, Vec3{-1.9f, 0, 11}, Vec3{1.9f, 0, 11}}) {
        // Posts are measured from the finish line, so the squad moves along when Mat.finishZ
        // changes and stays in front of the doll, which is 19 past the line.
        const Vec3 at = post + Axis::Forward * Mat.finishZ;
        AddMesh(field, "Drum", drum, {.at = at, .scale = {2.2f, DrumHeight, 2.2f}});
        SoldierController& soldier = AddSoldier(field, {at + Axis::Up * DrumHeight, {0, 180, 0}, Vec3{Scale}});
        // The muzzle is a world point taken once from the soldier's present placement, so moving
        // the soldier or the field afterwards would leave it behind.
        const GunPost gun{
            .muzzle = soldier.Object().ToWorld({0.2f, 1.15f, 1.1f}), .corkSize = 1.5f, .soldier = soldier};
        shooter._projectileSpawnerList.emplace_back(AddProjectileSpawner(level, gun));
    }
    level.Add<ProjectileController>(shooter);
}

void AddCameras(SceneObject& field, SceneObject& player) {
    const auto follow = [&](Vec3 offset, Vec3 aim) -> VirtualCamera& {
        return AddCamera(field, {}, {},
                         {.lens = {.nearest = 1, .farthest = 600},
                          .follow = player,
                          .followOffset = offset,
                          .lookAt = player,
                          .aimOffset = aim,
                          .lag = 0.12f});
    };
    // A negative z offset sits behind the player and looks up the track; the victory camera, at 6,
    // stands ahead and looks back at the player's front.
    const MainCameraValues cameras{
        {follow({0, 6.2f, -9.5f}, {0, 1.3f, 7}), follow({0, 13, -11}, {0, 0, 7})},
        follow({0, 2.5f, 6}, {0, 1, 0}),
        AddCamera(field, DollPosition + Vec3{0, 9.5f, -27}, DollPosition + Vec3{0, 8, 0},
                  {.priority = 11, .lens = {.nearest = 1, .farthest = 600}}),
    };
    // Only the lower follow camera and the doll's camera are left enabled; the higher one and the
    // victory one wait to be switched on.
    cameras._followCams[1]->SetEnabled(false);
    cameras._victoryCam->SetEnabled(false);
    field.Add<CameraController>(cameras);
}

void AddHud(SceneObject& level) {
    SceneObject& hud = AddLevelHud(level);
    hud.Add<TimerController>(TimerValues{._timeText = AddClock(hud)});
    hud.Add<TutorialBehaviour>(
        RedLightHintValues{Widgets::AddHeading(hud, "", {{0, 120}, {860, 200}}, 150, Palette::Cream)});
}

/// Looks for recorded footage: the set as played, and the same playroom at dusk without haze.
void AddCreativePresets(SceneObject& field) {
    // The names looked up here are those given when the mat, walls and playroom were built. The
    // results are used unchecked, so a child renamed there breaks this step.
    const Ref<SceneObject> buildings = field.FindChild("Buildings");
    const auto matMaterials = [&](CreativePreset preset) {
        const Ref<SceneObject> mat = field.FindChild("Mat");
        preset._platformStripes1 = mat->FindChild("Stripes1")->Get<MeshRenderer>()->material;
        preset._platformSides1 = mat->FindChild("Sides1")->Get<MeshRenderer>()->material;
        preset._platformSides2 = mat->FindChild("Sides2")->Get<MeshRenderer>()->material;
        preset._platformStripes2 = mat->FindChild("Stripes2")->Get<MeshRenderer>()->material;
        return preset;
    };
    CreativePreset day = matMaterials({._skyboxMaterial = PlayMatSky(),
                                       ._seaMaterial = field.FindChild("Toys")->Get<MeshRenderer>()->material,
                                       ._buildingMaterial = buildings->GetInChildren<MeshRenderer>()->material,
                                       ._buildingsGroundColor = field.FindChild("Floor")->Get<MeshRenderer>()->Color(),
                                       ._fogColor = PlayMatSky().horizon});
    Sky duskSky = PlayMatSky();
    duskSky.zenith = Palette::Navy;
    duskSky.horizon = Palette::Coral.Lighter(0.35f);
    duskSky.nadir = Palette::Violet;
    // Dusk starts as a copy of day, so whatever is not set below, such as the hems, the toys and
    // the fog colour, stays as played.
    CreativePreset dusk = day;
    dusk._skyboxMaterial = duskSky;
    dusk._buildingMaterial.color = Palette::Violet.Lighter(0.4f);
    dusk._buildingsGroundColor = Palette::Wood.Darker(0.2f);
    dusk._platformStripes1.color = Palette::Violet;
    dusk._platformStripes2.color = Palette::Violet.Lighter(0.38f);
    dusk._hasFog = false;
    field.Add<CreativeController>(
        CreativeValues{{day, dusk}, field.FindChild("Toys"), buildings, buildings, field.FindChild("Floor")});
}

} // namespace

void MainGameTemplate(SceneObject& root) {
    MakeLevel<RedLightGreenLightLevelBehaviour>(root, {._skybox = PlayMatSky(), ._blendSeconds = 1.9f},
                                                Vec3{58, -28, 0});
    root.Add<DirectionalLightController>(SunTintValues{Colors::White, {0.82f, 1, 0.84f}, {1, 0.42f, 0.36f}});

    // The start line lies where the soldiers look.
    SceneObject& field = root.AddChild("Field", {.at = SoldierController::WatchedPoint});
    AddPlayMat(field, Mat);
    AddTrackPieces(field);
    AddFinishTrigger(field, Mat).Add<FinishLineBehaviour>();
    WatcherValues watcher = AddWatcherDoll(field, DollPosition, DollScale);
    watcher._minGreenDuration = 1.5f;
    watcher._maxGreenDuration = 2.6f;
    watcher._minRedDuration = 1.6f;
    watcher._maxRedDuration = 2.4f;
    // Added disabled, so the doll's phases wait until other code enables it.
    field.Add<WatcherController>(watcher).SetEnabled(false);
    AddFiringSquad(root, field);
    AddBots(field);
    // The player starts 0.8 behind the line and the first row of bots at least 1.6 past it, so the
    // crowd is in view ahead. The cameras take the player's object, which is why it is made first.
    AddCameras(field, AddPlayer(field, {0, 0, -0.8f}).Object());
    AddHud(root);
    AddEndScene(root);
    // Reads the materials as they are at this moment, so it has to follow the last change to the
    // scenery.
    AddCreativePresets(field);
}

} // namespace Game
