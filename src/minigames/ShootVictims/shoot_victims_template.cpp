/*
 * Builds the guard's level from one layout: the mat, the tower with its gun and sight, the doll,
 * the crowd, the display and the rules that end the level. The helpers add objects to the field,
 * and some return component values that the template completes or passes on. Order matters, since
 * components take references to one another: the shooter is added once the gun exists, and the
 * watcher, the crosshair and the level end come after the shooter.
 */
#include "minigames/ShootVictims/shoot_victims_template.hpp"

#include "art/icons.hpp"
#include "art/props.hpp"
#include "art/shapes.hpp"
#include "art/widgets.hpp"
#include "game/flow/level_template.hpp"
#include "game/layers.hpp"
#include "game/main_game/play_mat_template.hpp"
#include "game/main_game/runner_template.hpp"
#include "minigames/ShootVictims/shoot_victims_enemy_controller.hpp"
#include "minigames/ShootVictims/shoot_victims_finish_line_behaviour.hpp"
#include "minigames/ShootVictims/shoot_victims_layout.hpp"
#include "minigames/ShootVictims/shoot_victims_level_behaviour.hpp"
#include "minigames/ShootVictims/shoot_victims_level_end_controller.hpp"
#include "minigames/ShootVictims/shoot_victims_presentation.hpp"
#include "minigames/ShootVictims/shoot_victims_projectile_controller.hpp"
#include "minigames/ShootVictims/shoot_victims_watcher_controller.hpp"
#include "minigames/ShootVictims/shot_victim_cross_hair_controller.hpp"
#include "minigames/ShootVictims/shot_victim_hand_controller.hpp"

namespace Game {
namespace {

using namespace Shapes;
using namespace Minigames::ShootVictims;
using namespace Minigames::ShootVictims::Behaviours;
using namespace Minigames::ShootVictims::Controller;
using namespace Minigames::ShootVictims::Helpers;
using Minigames::ShootVictims::Scripts::Controllers::ShotVictimCrossHairController;
using Minigames::ShootVictims::Scripts::Controllers::ShotVictimCrossHairValues;
using Minigames::ShootVictims::Scripts::Controllers::ShotVictimHandController;
using Minigames::ShootVictims::Scripts::Controllers::ShotVictimHandValues;

constexpr const ShootVictimsLayout& Set = ShootVictimsSet;

Sky GuardSky() {
    Sky sky = PlayMatSky();
    // The far end of the mat is some 80 m from the tower.
    sky.fogStart = 110;
    // The doll stands at z 65, 76.5 along the mat from the eye at z -11.5, so 80 just covers her.
    sky.shadowDistance = 80;
    return sky;
}

SceneObject& AddRunners(SceneObject& field) {
    constexpr int Columns = 6;
    // Close enough for the whole crowd to stand in the sight when it first looks down the mat.
    constexpr float ColumnSpacing = 1.1f;
    // The fixed seed draws the same crowd each time. Adding, dropping or moving a draw changes the
    // ones after it.
    RandomStream random{23};
    SceneObject& runners = field.AddChild("Runners");
    for (int index = 0; index < Set.runnerCount; ++index) {
        const auto [row, column] = std::div(index, Columns);
        // Centres the columns on x 0: index 8 is row 1, column 2, and lands at 1.1 * (2 - 2.5) =
        // -0.55 before the random offset. Neighbours in a row stay at least 1.1 - 0.6 = 0.5 apart
        // across the mat.
        const float across = ColumnSpacing * (static_cast<float>(column) - (Columns - 1) / 2.0f);
        const Vec3 at{across + random.Float(-0.3f, 0.3f), 0, 1.8f * static_cast<float>(row) + random.Float(0, 0.8f)};
        SceneObject& runner = runners.AddChild("Runner", {.at = at}).SetTag("Enemy");
        CharValues values = BuildRunner(runner, {.color = JerseyColor(random.Int(0, 6)),
                                                 .face = random.Pick(std::array{Face::Smile, Face::Worried})});
        values._forwardSpeed = random.Float(3.4f, 4.6f);
        values._leftRightSpeed = 1.2f;
        // The modifier of 1.5 gives a sidestep share of 1 / 1.5, so the sideways speed of 1.2 set
        // above comes to 0.8.
        runner.Add<ShootVictimsEnemyController>(values, BotValues{._iqPercent = random.Float(70, 100)},
                                                ShootVictimsEnemyValues{._leftRightMovementModifier = 1.5f});
    }
    return runners;
}

/// A column of building blocks under a railed platform, and the soldiers who keep it.
void AddTower(SceneObject& field) {
    const Vec3 foot = Set.eye - Vec3{0, Set.eye.y, 0};
    constexpr int Blocks = 2;
    // The tower follows the eye: at a height of 5.6 the deck lies at 4.1, and the two blocks below
    // it are scaled to 2.05 each.
    const float deck = Set.eye.y - 1.5f;
    const float blockSize = deck / Blocks;
    Shape tower;
    for (int block = 0; block < Blocks; ++block)
        tower.Add(Props::Block(Props::BlockColor(block + 2), block),
                  {.at = foot + Vec3{0, blockSize * static_cast<float>(block), -1.0f}, .scale = Vec3{blockSize}});
    tower.Add(RoundedBox({3.4f, 0.3f, 3.4f}, 0.12f), Palette::Wood, {.at = foot + Vec3{0, deck, -0.75f}});
    // Low enough to stay under the sight until the guard looks almost straight down.
    tower.Add(RoundedBox({3.4f, 0.6f, 0.24f}, 0.1f), Palette::Navy, {.at = foot + Vec3{0, deck + 0.3f, 0.85f}});
    for (const float side : {-1.0f, 1.0f})
        tower.Add(Sphere(0.2f), Palette::Sunflower, {.at = foot + Vec3{1.6f * side, deck + 0.75f, 0.85f}});
    AddMesh(field, "Tower", tower);

    const MeshPtr drum = Props::Drum(Palette::Coral).Build();
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 at = foot + Vec3{3.6f * side, 0, 1.5f};
        AddMesh(field, "Drum", drum, {.at = at, .scale = {1.8f, 1.2f, 1.8f}});
        // The soldier is lifted by the same 1.2 that scales the drum's height; change the two
        // together, or he no longer stands on its top.
        AddSoldier(field, {at + Axis::Up * 1.2f, {0, 0, 0}, Vec3{2}});
    }
}

/// The sleeve, the hand and the cork gun, low on the right of the sight. Returns the spawner at its muzzle.
ProjectileSpawner& AddGun(SceneObject& hand) {
    // Modelled at a toy's size, and shrunk to sit this close to the eye.
    constexpr float Shrink = 0.28f;
    const Vec3 muzzle{0, 0.07f, 0.8f};
    const Vec3 wrist{0.03f, -0.07f, -0.09f};
    const Shape gun =
        Shape{}
            .Add(Rod({0.3f, -0.45f, -0.6f}, wrist, 0.08f, 12), Palette::Navy)
            .Add(Rod(wrist + Vec3{0.012f, -0.02f, -0.025f}, wrist, 0.086f, 12), Palette::Sunflower)
            .Add(Sphere(0.07f, 12), Palette::Wood.Lighter(0.3f), {.at = {0, -0.035f, 0}, .scale = {1, 0.85f, 1.2f}})
            .Add(RoundedBox({0.08f, 0.09f, 0.36f}, 0.035f, 2), Palette::Coral, {.at = {0, 0.055f, 0.12f}})
            .Add(Cylinder(0.024f, 0.5f, 0.008f, 12), Palette::Ink, {.at = {0, 0.07f, 0.52f}, .turn = {90, 0, 0}})
            .Add(Torus(0.028f, 0.011f, 12, 6), Palette::Sunflower,
                 {.at = muzzle - Vec3{0, 0, 0.03f}, .turn = {90, 0, 0}});
    SceneObject& model = hand.AddChild("Gun", {.at = {0.051f, -0.124f, 0.45f}, .scale = Vec3{Shrink}});
    AddMesh(model, "Model", gun).castsShadow = false;
    // Reads the model's pose as it is now, so the eye and the hand must already be placed and
    // turned. In the hand's own axes the muzzle lies 0.45 + 0.28 * 0.8 = 0.674 ahead.
    const GunPost post{.muzzle = model.ToWorld(muzzle), .corkLift = 0, .corkSize = 0.3f};
    // The pool rides in the hand, so that every cork leaves from where the gun points.
    ProjectileSpawner& spawner = AddProjectileSpawner(hand, post);
    // The flash goes off a hand's breadth from the eye.
    spawner.Object().Parent()->FindChild("Muzzle")->SetLocalScale(0.12f);
    return spawner;
}

// Hangs the hand and the sight side by side below the eye with the same starting pitch, so that
// gun and view begin aligned. It also writes into both parameters, the spawner into one and the
// measuring point into the other, and so has to run before the projectile controller is made from
// them.
ShotVictimHandValues AddSight(SceneObject& field, ShootVictimsShooterValues& victims, ShooterValues& shooter) {
    SceneObject& eye = field.AddChild("Eye", {.at = Set.eye});
    const Vec3 aim{Set.startPitch, 0, 0};
    SceneObject& hand = eye.AddChild("Hand", {.turn = aim});
    SceneObject& sight = eye.AddChild("Sight", {.turn = aim});
    sight.Add<VirtualCamera>(Shot{.lens = Set.lens});
    shooter._projectileSpawnerList.emplace_back(AddGun(hand));
    victims._distanceCheckOrigin = field.AddChild("TowerFoot", {.at = Set.eye - Vec3{0, Set.eye.y, 0}});
    // One yaw limit serves both sides. At the start line, 11.5 ahead of the eye, 36 degrees reach
    // about 8.4 across, beyond half the mat's width of 11; 48 degrees down meets the ground about
    // 5 ahead, well short of the first runners.
    return {._hand = hand,
            ._cam = sight,
            ._rotateSpeed = Set.turnSpeed,
            ._xMinAngle = Set.pitchLimits.x,
            ._xMaxAngle = Set.pitchLimits.y,
            ._yMinAngle = -Set.yawLimit,
            ._yMaxAngle = Set.yawLimit};
}

ShootVictimsCameraValues AddShots(SceneObject& field) {
    VirtualCamera& intro =
        AddCamera(field, {0, 19, Set.eye.z - 17}, {0, 0, 26}, {.priority = 12, .lens = {.farthest = 500}});
    const float line = Set.mat.finishZ;
    // Far enough back for the whole banner, with the winners under it.
    VirtualCamera& finish =
        AddCamera(field, {0.8f, 3.2f, line - 12.5f}, {0, 2.9f, line + 5}, {.priority = 14, .lens = {.farthest = 500}});
    // The intro camera is left on and this one waits, though it has the higher priority, 14
    // against 12.
    finish.SetEnabled(false);
    // The level and the watcher are still null here; the caller sets them before a component gets
    // these values.
    return {intro, finish, {}};
}

} // namespace

void ShootVictimsTemplate(SceneObject& root) {
    auto& level =
        MakeLevel<ShootVictimsLevelBehaviour>(root, {._skybox = GuardSky(), ._blendSeconds = 1.3f}, Vec3{52, 24, 0});
    SceneObject& field = root.AddChild("Field");
    AddPlayMat(field, Set.mat);
    AddTower(field);
    WatcherValues doll = AddWatcherDoll(field, {0, 0, Set.mat.finishZ + 19}, 5);
    doll._minGreenDuration = 1.4f;
    doll._maxGreenDuration = 2.4f;
    doll._minRedDuration = 1.2f;
    doll._maxRedDuration = 2;
    SceneObject& runners = AddRunners(field);

    ShooterValues shooter;
    ShootVictimsShooterValues victims{._distanceIncludeCount = Set.victimsPerRed};
    const ShotVictimHandValues aim = AddSight(field, victims, shooter);
    auto& projectiles = root.Add<ShootVictimsProjectileController>(shooter, victims);
    // On an object of its own: hiding it at the end stops the light, and the doll stays.
    auto& watcher =
        field.AddChild("Watcher").Add<ShootVictimsWatcherController>(doll, ShootVictimsWatcherValues{projectiles});

    SceneObject& hud = AddLevelHud(root);
    Image& crosshair = Widgets::AddPicture(hud, Icons::Crosshair(), {{}, {170, 170}});
    crosshair.Object().SetName("Crosshair");
    crosshair.Object().Add<ShotVictimCrossHairController>(
        ShotVictimCrossHairValues{._layerMask = MaskOf(Layers::Runner), ._projectileController = projectiles});
    root.Add<ShotVictimHandController>(aim);

    // The finish line and the level end refer to each other, so this one is made bare, handed to
    // the level end, and wired last. Until then its references are null, and no runner may enter
    // the trigger.
    auto& finishLine = AddFinishTrigger(field, Set.mat).Add<ShootVictimsFinishLineBehaviour>();
    // Filled by position, in the order of the struct's fields. The runners, the crosshair and the
    // watcher are all passed as scene objects, so the compiler would not notice if two were
    // swapped.
    auto& levelEnd = root.Add<ShootVictimsLevelEndController>(
        ShootVictimsLevelEndValues{level, runners, finishLine, projectiles, crosshair.Object(), watcher.Object()});
    Wire(finishLine, ShootVictimsFinishLineValues{projectiles, levelEnd});

    ShootVictimsCameraValues shots = AddShots(field);
    shots._level = level;
    shots._watcher = watcher;
    root.Add<ShootVictimsCameraController>(shots);
    root.Add<ShootVictimsLightDisplay>();
}

} // namespace Game
