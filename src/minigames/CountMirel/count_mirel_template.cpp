/*
 * Builds the two levels of the crowd runner from plain numbers. Each template function hands a
 * TrackLayout to BuildLevel, which lays the track, then the crowd, gates, enemy groups, holes and
 * boss. AddCrowd returns a Level that the later builders read and add to, so it must come before
 * them, and the gathered values are wired into the level behaviour at the end. Things that touch
 * are sorted by layers: the triggers set up here each name the one layer that they meet.
 */
#include "minigames/CountMirel/count_mirel_template.hpp"

#include "art/props.hpp"
#include "art/shapes.hpp"
#include "art/widgets.hpp"
#include "engine/physics/collider.hpp"
#include "game/flow/level_template.hpp"
#include "minigames/CountMirel/count_mirel_animation_controller.hpp"
#include "minigames/CountMirel/count_mirel_doors.hpp"
#include "minigames/CountMirel/count_mirel_enemy_flock_agent_behaviour.hpp"
#include "minigames/CountMirel/count_mirel_enemy_flock_behaviour.hpp"
#include "minigames/CountMirel/count_mirel_figures_template.hpp"
#include "minigames/CountMirel/count_mirel_finish_trigger_behaviour.hpp"
#include "minigames/CountMirel/count_mirel_flock_controller.hpp"
#include "minigames/CountMirel/count_mirel_flock_input_behaviour.hpp"
#include "minigames/CountMirel/count_mirel_flock_views.hpp"
#include "minigames/CountMirel/count_mirel_level_behaviour.hpp"
#include "minigames/CountMirel/count_mirel_player_behaviour.hpp"
#include "minigames/CountMirel/count_mirel_player_boss_attack_controller.hpp"
#include "minigames/CountMirel/count_mirel_pooling_controller.hpp"
#include "minigames/CountMirel/count_mirel_track_template.hpp"
#include "minigames/CountMirel/floating_text_spawn_controller.hpp"

namespace Game::Minigames::CountMirel {
namespace {

using namespace Shapes;
using namespace Scripts::Behaviours;
using namespace Scripts::Behaviours::AI::Flocks;
using namespace Scripts::Behaviours::AI::Flocks::Agents;
using namespace Scripts::Behaviours::Doors;
using namespace Scripts::Controllers;
using namespace Scripts::Controllers::Effects;
using namespace Scripts::Views;
using namespace Scripts::Views::Elements;

/// The middle of the crowd, where its first place is, lies this far behind the crowd root: the agents aim there.
constexpr float CrowdBehindRoot = CountMirelEnemyFlockAgentBehaviour::RushAimBehind;
// The spiral in AddFormation puts the last of these places about 5.7 m from the middle: 0.56 /
// sqrt(pi) is 0.316, times sqrt(329.3).
constexpr int FormationSlots = 330;
/// Metres between neighbours in the formation, about.
constexpr float FormationSpacing = 0.56f;
// The middle of each opening, left and right of the centre line. With a pane 5.9 m wide, the right
// one reaches from x 0.35 to 6.25.
constexpr float DoorOpeningX = 3.3f;
/// The line that the crowd takes through a door, and that its value hangs over. It lies inside the opening, so that
/// with the crowd on one line and the camera behind it the other door's value is still whole on the screen.
constexpr float DoorLaneX = 1.75f;
/// The values hang on boards over the doors' lintel, higher than the count badge, so that the badge passes under them
/// as the crowd reaches the gates.
constexpr float ValueBoardY = 4.65f;
constexpr float ValueSize = 1.15f;
/// The centre trigger lies this far before its doors.
constexpr float CenterTriggerLead = 9;
constexpr float BossScale = 3.2f;
// The attack position lies this far on the crowd's side of the boss.
constexpr float BossStep = 4.5f;
/// The boss view rides with the crowd root, this far above and behind it: far enough back that the widest crowd is
/// whole on the narrow screen and that the runners whom the boss kicks towards it fly past well clear of it, and high
/// enough that once the crowd has marched past the finish its banner lies below the crowd and the counts.
constexpr Vec3 BossViewOffset{0, 18, -27.5f};
/// Where it looks, from the crowd root: some 32 degrees down, which leaves room for the boss and its count above the
/// crowd.
constexpr Vec3 BossViewAim{0, 1, -0.8f};
/// Degrees from the bottom of the screen to its top: a longer lens than the running view's, so that from that far back
/// the crowd fills the width of the screen.
constexpr float BossViewField = 46;

// What the builders pass along. The track is the parent for whatever stays in place, the flock is
// the moving crowd root that cameras and enemies follow, and the values collect the references
// that the level behaviour is wired with.
struct Level {
    SceneObject& track;
    SceneObject& flock;
    CountMirelLevelValues values;
};

/// The texts rise from the upper part of the screen, over the track far ahead, where the gates that the crowd is going
/// through, its badge and the crowd itself never are.
constexpr Box2 FloatingTextAnchor = Anchor::At(0.5f, 0.68f);

void BuildFloatingText(SceneObject& root) {
    UiRect::Place(root, {{0, 0}, {760, 220}, FloatingTextAnchor});
    // Transparent green, which the gates' texts fade in from: from clear they would pass through a muddy dark green.
    Label& label = Widgets::AddHeading(root, "", Spot::Fill(), 75, Rgba{0, 1, 0, 0});
    root.Add<FloatingTextElement>(FloatingTextValues{._labelText = label});
}

/// Places on a sunflower spiral around the middle, so that each ring of newcomers closes the crowd up evenly.
std::vector<Ref<SceneObject>> AddFormation(SceneObject& flock) {
    constexpr float GoldenAngle = 137.508f;
    // A place at radius step * sqrt(n) has about n places inside it, on a disc of area pi * step *
    // step * n. Dividing by sqrt(pi) makes that spacing * spacing * n, so each place gets 0.56 by
    // 0.56 m of ground however large the crowd is.
    const float step = FormationSpacing / std::sqrt(Pi);
    SceneObject& formation = flock.AddChild("Formation");
    std::vector<Ref<SceneObject>> slots;
    for (int index = 0; index < FormationSlots; ++index) {
        // The 0.3 sets the first place 0.17 m off the middle; place 100 is then about 3.16 m out.
        // The radius grows with the index, so filling the places in order grows the crowd
        // outwards.
        const float radius = step * std::sqrt(static_cast<float>(index) + 0.3f);
        // Turning by the golden angle from one place to the next keeps the places from lining up
        // in spokes.
        const float angle = glm::radians(GoldenAngle * static_cast<float>(index));
        slots.emplace_back(formation.AddChild(
            "Slot", {.at = {radius * std::sin(angle), 0, -CrowdBehindRoot + radius * std::cos(angle)}}));
    }
    return slots;
}

// Hands the count's renderer back through `text`, for the roster to write to. It starts at 1 to
// match the single runner that AddCrowd puts in the formation.
SceneObject& AddBadge(SceneObject& flock, Ref<TextRenderer>& text) {
    SceneObject& badge = flock.AddChild("Badge", {.at = {0, 3.1f, -CrowdBehindRoot}});
    AddMesh(badge, "Pill", RoundedBox({1.9f, 1, 0.2f}, 0.45f, 2), {}, {.color = Palette::Navy, .glow = 0.35f})
        .castsShadow = false;
    // The pill is 0.2 m deep, so its near face is at z -0.1; the digits stand 3 cm before it,
    // towards the camera that rides behind the crowd.
    TextRenderer& count = AddWorldText(badge, "1", 0.85f, {.at = {0, -0.02f, -0.13f}});
    text = count;
    return badge;
}

Level AddCrowd(SceneObject& root, SceneObject& track, CountMirelLevelBehaviour& level) {
    SceneObject& flock = track.AddChild("Flock");
    const std::vector<Ref<SceneObject>> slots = AddFormation(flock);
    Ref<TextRenderer> count;
    AddBadge(flock, count);

    // One small sensor stands for the whole crowd at the centre triggers, so these answer to the
    // crowd root's line and not to each runner that crosses them.
    SceneObject& sensor = flock.AddChild("DoorSensor").SetLayer(CrowdLayers::Sensor);
    sensor.Add<RigidBody>(BodySettings{.isKinematic = true, .feelsGravity = false});
    sensor.Add<SphereCollider>(0.3f, Vec3{0, 1, 0}).SetTrigger(true).meets = MaskOf(CrowdLayers::CenterDoor);
    sensor.Add<CountMirelFlockPositionController>();

    // A sibling of the flock, under the track: runners take the pool's parent as the place for
    // splashes and for falling, and that must not move with the crowd.
    SceneObject& pool = track.AddChild("Pool");
    // If 140 spare runners are all out, the next request makes 30 more before it is served.
    auto& pooling = pool.Add<CountMirelPoolingController>(
        CountMirelPoolingValues{._spawnTemplate = BuildCrowdRunner, ._startPoolNumber = 140, ._insertPoolNumber = 30});

    // This runner is built in its place and not lent by the pool, so the Initialize call in
    // GetCharacter has not told it which pool it belongs to. The wiring below does that; without
    // it Recycle would do nothing. It stands on the innermost place, which is why the places must
    // come in order of radius.
    SceneObject& first = flock.AddChild("Runner", {.at = slots.front()->LocalPosition()});
    BuildCrowdRunner(first);
    Wire(*first.Get<CountMirelPlayerBehaviour>(), CountMirelPlayerValues{BuildPaintSplash, pooling});

    auto& roster =
        flock.AddChild("Roster").Add<CountMirelFlockController>(CountMirelFlockValues{._countText = count,
                                                                                      ._firstCharacter = first,
                                                                                      ._moveDuration = 0.3f,
                                                                                      ._spawnPositions = slots,
                                                                                      ._levelBehaviour = level});
    auto& input =
        flock.Add<CountMirelFlockInputBehaviour>(CountMirelFlockInputValues{._forwardMovementSpeed = 9,
                                                                            ._horizontalMovementSpeed = 0.55f,
                                                                            ._minimumHorizontalMovementRange = -4.2f,
                                                                            ._maximumHorizontalMovementRange = 4.2f,
                                                                            ._combatMovementSpeed = 5});

    SceneObject& texts = root.AddChild("FloatingTexts");
    auto& floating = texts.Add<FloatingTextSpawnController>(FloatingTextSpawnValues{BuildFloatingText});
    // The lists in the values are still empty here; AddGates and AddEnemyGroup fill them.
    return {track, flock,
            CountMirelLevelValues{._countMirelFlockInputBehaviour = input,
                                  ._countMirelPoolingController = pooling,
                                  ._countMirelFlockController = roster,
                                  ._floatingTextSpawnController = floating}};
}

// Builds one of a gate's two doors. The sign of `openingX` picks the side, so it must not be 0.
CountMirelBaseDoorBehaviour& AddDoor(Level& level, Shape& frames, float openingX, float z, const DoorPlan& plan) {
    const Rgba color = plan.isMultiply ? Palette::Mint : Palette::Sky;
    const float side = glm::sign(openingX);
    const float laneX = side * DoorLaneX;
    // The crowd steers to a door's x + 5, so the door's origin lies 5 m to the left of its lane.
    const float offset = CountMirelFlockPositionController::DoorOpeningOffset;
    // Measured from the door's origin, so that origin plus opening gives `openingX` again. With an
    // offset of 5, the right door has its origin at 1.75 - 5 = -3.25 and its opening at 5 + 3.3 -
    // 1.75 = 6.55, which is x 3.3 on the track. The left door has -6.75 and 3.45, which is -3.3.
    const float opening = offset + openingX - laneX;
    SceneObject& door =
        level.track.AddChild(plan.isMultiply ? "MultiplyDoor" : "SumDoor", {.at = {laneX - offset, 0, z}});
    door.SetLayer(CrowdLayers::Door);
    door.Add<BoxCollider>(Vec3{5.9f, 3, 0.5f}, Vec3{opening, 1.5f, 0}).SetTrigger(true).meets =
        MaskOf(CrowdLayers::Runner);
    AddMesh(door, "Pane", RoundedBox({5.9f, 3.5f, 0.08f}, 0.04f), {.at = {opening, 1.85f, 0}},
            {.color = color.WithAlpha(0.42f), .blend = Blend::Alpha, .gloss = 0.6f})
        .castsShadow = false;
    // Frame and board go into a shape that is later added to the track itself, so they take track
    // coordinates, while the pane and the label are children of the door and take its local ones.
    AddGateFrame(frames, openingX, z, color.Darker(0.2f));
    AddValueBoard(frames, laneX, ValueBoardY, z, color.Darker(0.35f));
    TextRenderer& label =
        AddWorldText(door, plan.isMultiply ? "x" : "+", ValueSize, {.at = {offset, ValueBoardY, -0.2f}});
    // The neighbour is left out because it may not be built yet; AddGates wires the door again
    // once both exist.
    const CountMirelDoorValues values{._labelText = label,
                                      ._floatingTextSpawnController = level.values._floatingTextSpawnController,
                                      ._mathematicalValue = plan.value};
    if (plan.isMultiply)
        return door.Add<CountMirelMultiplyDoorBehaviour>(values);
    return door.Add<CountMirelSumDoorBehaviour>(values);
}

void AddGates(Level& level, const TrackLayout& layout) {
    Shape frames;
    for (const GatePlan& gate : layout.gates) {
        CountMirelBaseDoorBehaviour& left = AddDoor(level, frames, -DoorOpeningX, gate.z, gate.left);
        CountMirelBaseDoorBehaviour& right = AddDoor(level, frames, DoorOpeningX, gate.z, gate.right);
        // Each door refers to the other, so this can only follow the building of both. The whole
        // set of values is given again, so the label, the text controller and the number have to
        // be repeated beside the neighbour. The label is looked up among the door's children, so
        // another text added to a door could be found in its place.
        for (auto [door, other] : {std::pair{&left, &right}, std::pair{&right, &left}}) {
            CountMirelDoorValues values{._labelText = door->Object().GetInChildren<TextRenderer>(),
                                        ._floatingTextSpawnController = level.values._floatingTextSpawnController,
                                        ._adjecentDoor = other->Object(),
                                        ._mathematicalValue = door->MathematicalValue()};
            Wire(*door, values);
            level.values._countMirelBaseDoorBehaviours.emplace_back(*door);
        }
        // For the gate at z 32 this trigger stands at z 23, so the crowd's sensor reaches it
        // before any door. It is wider than the track by 2 m on each side.
        SceneObject& center = level.track.AddChild("CenterDoor", {.at = {0, 1, gate.z - CenterTriggerLead}});
        center.SetTag("CenterDoor").SetLayer(CrowdLayers::CenterDoor);
        center.Add<BoxCollider>(Vec3{2 * TrackHalfWidth + 4, 3, 0.6f}).SetTrigger(true).meets =
            MaskOf(CrowdLayers::Sensor);
        center.Add<CountMirelDoorCenterBehaviour>(CountMirelDoorCenterValues{{left.Object(), right.Object()}});
    }
    // Added once, after the loop, because the one shape holds the frames and boards of all the
    // gates.
    AddMesh(level.track, "GateFrames", frames, {}, {.gloss = 0.4f});
}

void AddEnemyGroup(Level& level, const EnemyPlan& plan, int serial) {
    constexpr float Spacing = 0.85f;
    SceneObject& group = level.track.AddChild("EnemyGroup", {.at = {0, 0, plan.z}});
    auto& flock = group.Add<CountMirelEnemyFlockBehaviour>(CountMirelEnemyFlockValues{
        ._targetFlock = level.flock, ._chargeSpeed = 5, ._combatTriggerDistance = 17, ._spreadTriggerDistance = 9});
    // The same spiral as the crowd's formation, with 0.85 m between neighbours, so the step is
    // about 0.48 m.
    const float step = Spacing / std::sqrt(Pi);
    float reach = 0;
    for (int index = 0; index < plan.count; ++index) {
        const float radius = step * std::sqrt(static_cast<float>(index) + 0.5f);
        const float angle = glm::radians(137.508f * static_cast<float>(index));
        reach = std::max(reach, radius);
        // Turned half round, to face back down the track at the oncoming crowd.
        SceneObject& agent = group.AddChild(
            "Enemy", {.at = {radius * std::sin(angle), 0, radius * std::cos(angle)}, .turn = {0, 180, 0}});
        // The serial shifts the number that each figure is built with: the first enemy gets 0 in
        // the first group and 1 in the second.
        BuildEnemyRunner(agent, index + serial);
    }
    // The ring reaches 0.9 m past the outermost enemy. For 12 enemies that is 0.48 * sqrt(11.5) +
    // 0.9, about 2.53 m.
    const float circle = reach + 0.9f;
    MeshRenderer& ring =
        AddMesh(group, "Circle", Disc(1, 36), {.at = {0, 0.03f, 0}, .scale = {circle, 1, circle}},
                {.color = Palette::Coral.WithAlpha(0.5f), .shading = Shading::Unlit, .blend = Blend::Alpha});
    ring.castsShadow = false;
    // One enemy's share of the ring: for 12 enemies 2.53 / 12, about 0.21, so that twelve such
    // steps add up to the whole radius. The lower bound of 1 avoids dividing by zero for an empty
    // group.
    const float shrink = circle / static_cast<float>(std::max(plan.count, 1));
    level.values._countMirelCircularIndicatorBehaviour.emplace_back(
        ring.Object().Add<CountMirelCircularIndicatorBehaviour>(
            CountMirelCircularIndicatorValues{{shrink, 0, shrink}}));

    SceneObject& tag = group.AddChild("Count", {.at = {0, 2.4f, 0}});
    AddMesh(tag, "Pill", RoundedBox({1.7f, 0.95f, 0.2f}, 0.42f, 2), {},
            {.color = Palette::Coral.Darker(0.15f), .glow = 0.3f})
        .castsShadow = false;
    TextRenderer& count = AddWorldText(tag, "", 0.8f, {.at = {0, -0.02f, -0.13f}});
    level.values._countMirelEnemyFlockCountViews.emplace_back(
        tag.Add<CountMirelEnemyFlockCountView>(CountMirelEnemyFlockCountValues{flock, count}));
    level.values._countMirelEnemyFlockBehaviours.emplace_back(flock);
}

void AddHoles(Level& level, const TrackLayout& layout) {
    for (const HolePlan& hole : layout.holes) {
        // A side of -1 or 1 puts the gap against that edge of the track: half its width in from
        // the edge is its middle.
        const float x = hole.side * (TrackHalfWidth - hole.width / 2);
        // The plan gives the near end of the gap and the zone is placed by its middle. A gap at z
        // 118 that is 16 m long has its zone at 126 and ends at 134.
        SceneObject& fall = level.track.AddChild("FallZone", {.at = {x, 0, hole.z + hole.length / 2}});
        fall.SetTag("Fall").SetLayer(CrowdLayers::Fall);
        // A little wider than the gap, so that a runner over its edge falls too.
        fall.Add<BoxCollider>(Vec3{hole.width + 0.3f, 3, hole.length}).SetTrigger(true).meets =
            MaskOf(CrowdLayers::Runner);
        // Hazard stripes along the inner edge of the gap.
        Shape stripes;
        // Relative to the zone, towards the middle of the track. A gap 3.2 m wide on the left has
        // its stripes at x 1.6 + 0.25 = 1.85.
        const float edge = -hole.side * (hole.width / 2 + 0.25f);
        // One stripe for each metre, in alternating colours: a 16 m gap gets steps 0 to 15, with
        // centres from -7.5 to 7.5. The 0.1 keeps a length that is a hair over a whole number from
        // adding one more stripe beyond the end.
        for (int step = 0; static_cast<float>(step) < hole.length - 0.1f; ++step)
            stripes.Add(Ground({0.45f, 1}), step % 2 == 0 ? Palette::Stop : Palette::Cream,
                        {.at = {edge, 0.02f, static_cast<float>(step) + 0.5f - hole.length / 2}});
        AddMesh(fall, "Stripes", stripes).castsShadow = false;
    }
}

// Sets up the boss, the finish line and the boss view. The boss comes from AddRobotBoss with its
// values only partly filled; the attack position and the health display are completed here before
// the components are added with them. The finish trigger then needs the finished controller.
void AddBossFight(Level& level, const TrackLayout& layout, SceneObject& runCamera) {
    const float bossZ = layout.finishZ + BossBeyondFinish;
    Boss boss = AddRobotBoss(level.track, {0, 0, bossZ}, BossScale);
    SceneObject& attack = level.track.AddChild("BossAttackPosition", {.at = {0, 0, bossZ - BossStep}});
    boss.controller._bossAttackPosition = attack;

    SceneObject& bubble = boss.object->AddChild("HealthBubble", {.at = {0, 7.6f, 0}, .turn = {0, 180, 0}});
    AddMesh(bubble, "Pill", RoundedBox({3.2f, 1.5f, 0.25f}, 0.7f, 2), {}, {.color = Palette::Stop, .glow = 0.3f})
        .castsShadow = false;
    TextRenderer& health = AddWorldText(*boss.object, "", 1.25f, {.at = {0, 7.6f, 0.2f}, .turn = {0, 180, 0}});
    boss.health = {._health = layout.bossHealth, ._healthText = health, ._healthBubble = bubble};
    auto& controller = boss.object->Add<CountMirelBossController>(boss.controller);
    boss.object->Add<CountMirelBossBehaviour>(boss.health);

    SceneObject& finish = level.track.AddChild("Finish", {.at = {0, 1, layout.finishZ}});
    finish.SetLayer(CrowdLayers::Finish);
    // Reaches 1 m past the track on both sides, so a runner at the very edge of the crowd meets it
    // too.
    finish.Add<BoxCollider>(Vec3{2 * TrackHalfWidth + 2, 4, 1}).SetTrigger(true).meets = MaskOf(CrowdLayers::Runner);
    finish.Add<CountMirelFinishTriggerBehaviour>(CountMirelFinishTriggerValues{controller});

    SceneObject& bossView = level.track.AddChild("BossCamera");
    AddCamera(bossView, {}, {},
              {.priority = 11,
               .lens = {.fieldOfView = BossViewField, .nearest = 1, .farthest = 500},
               .follow = level.flock,
               .followOffset = BossViewOffset,
               .lookAt = level.flock,
               .aimOffset = BossViewAim,
               .lag = 0.15f});
    // Off from the start, so that the level opens on the running view. The attack controller on
    // the crowd root gets hold of both views.
    bossView.SetActive(false);
    level.flock.Add<CountMirelPlayerBossAttackController>(
        CountMirelPlayerBossAttackValues{runCamera, bossView, boss.object});
}

SceneObject& AddRunCamera(Level& level) {
    SceneObject& view = level.track.AddChild("RunCamera");
    // Both offsets subtract CrowdBehindRoot, so they count from the middle of the crowd and not
    // from the root: 14.5 m behind it and 13 m up, looking at a point 11 m ahead of it. That is a
    // view some 27 degrees down.
    AddCamera(view, {}, {},
              {.lens = {.nearest = 1, .farthest = 500},
               .follow = level.flock,
               .followOffset = {0, 13, -CrowdBehindRoot - 14.5f},
               .lookAt = level.flock,
               .aimOffset = {0, 0, -CrowdBehindRoot + 11},
               .lag = 0.15f});
    return view;
}

Sky DaySky() {
    Sky sky = Props::DaySky();
    // Fog is complete at 260 m, so at the start the finish of the first level, at 318 m, is still
    // hidden.
    sky.fogStart = 70;
    sky.fogEnd = 260;
    sky.shadowDistance = 45;
    return sky;
}

Sky DuskSky() {
    Sky sky{.zenith = Rgba::Hex(0x4B4C9A),
            .horizon = Rgba::Hex(0xFFB59A),
            .nadir = Rgba::Hex(0xFFC7A8),
            .lightFromAbove = {0.78f, 0.64f, 0.74f},
            .lightFromBelow = {0.86f, 0.6f, 0.5f}};
    // Closer than by day: complete at 230 m, with the second level's finish at 334 m.
    sky.fogStart = 60;
    sky.fogEnd = 230;
    sky.shadowDistance = 45;
    return sky;
}

// The level behaviour is made first because the crowd's roster holds a reference to it.
void BuildLevel(SceneObject& root, const TrackLayout& layout) {
    auto& level =
        MakeLevel<CountMirelLevelBehaviour>(root, {._skybox = layout.sky, ._blendSeconds = 1.3f}, layout.sunTurn);
    SceneObject& track = root.AddChild("Track");
    AddTrackSet(track, layout);
    Level parts = AddCrowd(root, track, level);
    AddGates(parts, layout);
    int serial = 0;
    for (const EnemyPlan& enemy : layout.enemies)
        AddEnemyGroup(parts, enemy, serial++);
    AddHoles(parts, layout);
    // The running view is built here because the attack controller needs it beside the boss view.
    AddBossFight(parts, layout, AddRunCamera(parts));
    // Last, because the gates and the enemy groups add to the lists in these values; anything
    // added after this would not be in what is passed on.
    Wire<CountMirelLevelValues>(level, parts.values);
}

} // namespace

// A gate lists its z, then its left and right door, each with true for multiply and its number.
// Taking the larger result at each gate, and one runner lost for each enemy, 1 runner becomes 11,
// 33, 21 after the first group, 84, 64, 192 and 162 at the boss, less those lost in the gaps.
void CountMirelTemplate(SceneObject& root) {
    BuildLevel(root, {.gates = {{32, {false, 10}, {true, 2}},
                                {64, {true, 3}, {false, 5}},
                                {158, {false, 20}, {true, 4}},
                                {226, {true, 3}, {false, 30}}},
                      .enemies = {{98, 12}, {192, 20}, {288, 30}},
                      .holes = {{118, 16, -1, 3.2f}, {250, 14, 1, 2.6f}},
                      .finishZ = 318,
                      .bossHealth = 120,
                      .sky = DaySky(),
                      .sunTurn = {52, -28, 0},
                      .deck = Palette::Navy.Lighter(0.12f),
                      .dashes = Palette::Cream,
                      .water = Rgba::Hex(0x3FB2E6),
                      .tiles = Rgba::Hex(0xBFE6F2)});
}

// Counted in the same way, 1 runner becomes 7, 22, 12 after the first group, 60, 180, 155, 120 and
// 240. Here the last gate follows the last group, so its choice goes straight to the boss: 240
// runners by doubling, or 160 by adding 40.
void CountMirel2Template(SceneObject& root) {
    BuildLevel(root, {.gates = {{30, {true, 2}, {false, 6}},
                                {58, {false, 15}, {true, 2}},
                                {142, {true, 5}, {false, 25}},
                                {172, {false, 40}, {true, 3}},
                                {302, {true, 2}, {false, 40}}},
                      .enemies = {{112, 10}, {208, 25}, {272, 35}},
                      .holes = {{80, 13, 1, 3.4f}, {234, 15, -1, 2.6f}},
                      .finishZ = 334,
                      .bossHealth = 160,
                      .sky = DuskSky(),
                      .sunTurn = {18, -40, 0},
                      .deck = Palette::Violet.Darker(0.38f),
                      .dashes = Palette::Sunflower,
                      .water = Rgba::Hex(0x4A78C8),
                      .tiles = Rgba::Hex(0xF6D7C8)});
}

} // namespace Game::Minigames::CountMirel
