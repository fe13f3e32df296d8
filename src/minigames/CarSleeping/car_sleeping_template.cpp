/*
 * Builds the whole bus scene in code: shell and street lamps first, then two rows of passengers,
 * the camera with its views, and the spray can that hangs on the camera. Two value structs collect
 * what the builders make: rows gathers the passengers in visiting order, and sprayer gathers the
 * can, its nozzle and range, and the seat views. Each struct is filled completely before the
 * behaviour that takes it is added. Layers tie the parts together: limp bodies rest on Ground
 * colliders, while the spray's target mask names the passengers' layer alone.
 */
#include "minigames/CarSleeping/car_sleeping_template.hpp"

#include "art/clips.hpp"
#include "art/effects.hpp"
#include "art/figure.hpp"
#include "art/props.hpp"
#include "art/shapes.hpp"
#include "engine/physics/collider.hpp"
#include "game/flow/level_template.hpp"
#include "game/layers.hpp"
#include "minigames/CarSleeping/car_sleeping_level_behaviour.hpp"
#include "minigames/CarSleeping/car_sleeping_player_behaviour.hpp"
#include "minigames/CarSleeping/enemy_sleep_controller.hpp"
#include "minigames/CarSleeping/passing_lights.hpp"

namespace Game {
namespace {

using namespace Shapes;
using namespace Minigames::CarSleeping::Scripts;

// AddPassenger puts the aiming box on this layer and AddCan makes it the spray's target mask; the
// two must agree, or the ray misses the passengers.
constexpr int PassengerLayer = Layers::FirstFree;

constexpr float HalfWidth = 1.35f;
constexpr float Height = 2.5f;
// The bus is 8.6 long, from -4.2 to 4.4, so its middle lies at z = 0.1. The long parts in AddBus
// are written with that 0.1 and must follow if either end moves.
constexpr float RearZ = -4.2f;
constexpr float FrontZ = 4.4f;
constexpr float WindowLow = 1.05f;
constexpr float WindowHigh = 1.95f;
constexpr float FrontRowZ = 0;
constexpr float BackRowZ = -2.7f;
constexpr Rgba Tin = Rgba::Hex(0xF4D06F);

/// Awake, every passenger sits back against the seat, so that the body left limp stays there: it slumps into the
/// seat, the head rolls aside onto the seat back, and nobody folds forward into their lap.
constexpr float LeanBackDegrees = 9;

/// The seated poses that "Type" picks.
AnimatorGraphPtr SeatedGraph() {
    const auto seated = [](float seconds, std::function<void(Pose&, float)> write) {
        return Clips::Make({seconds}, [write = std::move(write)](Pose& pose, float phase) {
            pose.Hips({0, -0.17f, 0});
            write(pose, phase);
        });
    };
    // The place in the array is the pose's "Type" number, which Passenger::type refers to; a new
    // order here changes how the passengers sit.
    const std::array<ClipPtr, 3> poses{
        seated(2.4f,
               [](Pose& pose, float phase) {
                   pose.Legs(84, 78, 6).Arms(22, 8, 48).Spine({1.5f * Wave(phase) - LeanBackDegrees, 0, 0});
               }),
        seated(3.1f,
               [](Pose& pose, float phase) {
                   pose.Legs(84, 78, 6).Arm(Left, 40, 20, 120).Arm(Right, 40, 20, 120);
                   // The head gives back the spine's lean: -6 + 9 = 3 against the spine's -9, so
                   // the face does not tip up to the ceiling with the body.
                   pose.Spine({2 * Wave(phase) - LeanBackDegrees, 0, 0}).Head({-6 + LeanBackDegrees, 18, 0});
               }),
        seated(2.2f,
               [](Pose& pose, float phase) {
                   pose.Leg(Left, 84, 78, 4).Leg(Right, 70, 95, 14).Arms(5, 30, 70);
                   pose.Spine({-8 - LeanBackDegrees, 0, 3 * Wave(phase)}).Head({-6 + LeanBackDegrees, -16, 0});
               }),
    };
    AnimatorLayer layer;
    for (std::size_t type = 0; type < poses.size(); ++type) {
        const std::string name = fmt::format("Seated{}", type);
        layer.states.push_back({name, poses[type]});
        layer.transitions.push_back({"", name, {When::Is("Type", static_cast<int>(type))}, 0});
    }
    return MakeGraph({layer});
}

void AddBus(SceneObject& root) {
    Shape shell;
    shell.Add(RoundedBox({2 * HalfWidth, 0.1f, FrontZ - RearZ}, 0.04f), Palette::Navy, {.at = {0, -0.05f, 0.1f}})
        .Add(Ground({0.5f, FrontZ - RearZ - 0.4f}), Palette::Coral.Darker(0.1f), {.at = {0, 0.01f, 0.1f}})
        .Add(RoundedBox({2 * HalfWidth, 0.12f, FrontZ - RearZ}, 0.05f), Tin.Lighter(0.3f), {.at = {0, Height, 0.1f}});
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * HalfWidth;
        shell.Add(RoundedBox({0.12f, WindowLow, FrontZ - RearZ}, 0.05f), Tin, {.at = {x, WindowLow / 2, 0.1f}})
            .Add(RoundedBox({0.12f, Height - WindowHigh, FrontZ - RearZ}, 0.05f), Tin,
                 {.at = {x, (Height + WindowHigh) / 2, 0.1f}})
            .Add(RoundedBox({0.16f, 0.08f, FrontZ - RearZ}, 0.03f), Palette::Coral, {.at = {x, WindowLow, 0.1f}});
        // Window posts at -4, -2.65 and so on up to 4.1, seven to a side; the next, at 5.45, would
        // stand beyond the front.
        for (float z = RearZ + 0.2f; z < FrontZ; z += 1.35f)
            shell.Add(RoundedBox({0.14f, WindowHigh - WindowLow, 0.14f}, 0.05f), Tin.Darker(0.1f),
                      {.at = {x, (WindowLow + WindowHigh) / 2, z}});
        // A grab rail along the ceiling.
        shell.Add(
            Rod({side * 0.7f, Height - 0.25f, RearZ + 0.3f}, {side * 0.7f, Height - 0.25f, FrontZ - 0.3f}, 0.025f),
            Palette::Cream);
    }
    shell.Add(RoundedBox({2 * HalfWidth, Height, 0.14f}, 0.06f), Tin, {.at = {0, Height / 2, RearZ}})
        .Add(RoundedBox({2 * HalfWidth, WindowLow, 0.14f}, 0.06f), Tin, {.at = {0, WindowLow / 2, FrontZ}})
        .Add(RoundedBox({1.4f, 0.5f, 0.5f}, 0.1f), Palette::Navy, {.at = {0.6f, WindowLow + 0.05f, FrontZ - 0.5f}})
        .Add(Torus(0.22f, 0.04f, 20, 8), Palette::Ink,
             {.at = {0.6f, WindowLow + 0.45f, FrontZ - 0.7f}, .turn = {-60, 0, 0}});
    AddMesh(root, "Bus", shell, {}, {.gloss = 0.2f});
    // Thicker than the slab that is seen, but with its top also at y = 0: -0.2 + 0.4 / 2. Being on
    // Ground, it holds up the limp bodies.
    root.AddChild("FloorBody")
        .SetLayer(Layers::Ground)
        .Add<BoxCollider>(Vec3{2 * HalfWidth, 0.4f, FrontZ - RearZ}, Vec3{0, -0.2f, 0.1f});

    Shape lamps;
    for (float z = RearZ + 0.8f; z < FrontZ; z += 1.8f)
        lamps.Add(RoundedBox({0.5f, 0.06f, 0.9f}, 0.03f), Palette::Cream, {.at = {0, Height - 0.07f, z}});
    AddMesh(root, "Lamps", lamps, {}, {.glow = 1}).castsShadow = false;

    // The night outside, and the street lamps that it carries past.
    AddMesh(root, "Road", Ground({60, 80}), {.at = {0, -0.6f, 0}}, {.color = Palette::Ink.Lighter(0.15f)}).castsShadow =
        false;
    SceneObject& passing = root.AddChild("StreetLamps");
    // Posts alternate sides and start 7.5 apart, from z = -30 to 22.5. Eight times 7.5 is 60, the
    // span of PassingLights' defaults, so the gap stays even where a lamp wraps round; change the
    // count and the spacing together.
    for (int lamp = 0; lamp < 8; ++lamp) {
        const float side = lamp % 2 ? 1.0f : -1.0f;
        SceneObject& post =
            passing.AddChild("Lamp", {.at = {side * 4.2f, -0.6f, -30 + 7.5f * static_cast<float>(lamp)}});
        AddMesh(post, "Post", Cylinder(0.07f, 3.2f, 0.02f, 8), {.at = {0, 1.6f, 0}}, {.color = Palette::Navy})
            .castsShadow = false;
        // The light leans in towards the bus, hence -side, and takes no fog, so that it still
        // shines where its post fades.
        AddMesh(post, "Light", Sphere(0.32f, 10), {.at = {-side * 0.3f, 3.25f, 0}},
                {.color = Palette::Sunflower, .glow = 1, .takesFog = false})
            .castsShadow = false;
    }
    // PassingLights moves every child of this object, so nothing that should stand still may be
    // added under it.
    passing.Add<PassingLights>();
}

/// The seat back ends below a seated passenger's head, which a sleeper rests on its top.
constexpr float SeatBackHeight = 0.6f;
constexpr float SeatBackMiddle = 0.65f;

// Only the mesh: AddPassenger gives the seat its colliders and repeats the cushion's sizes there,
// so both must change together.
Shape SeatShape(float width) {
    return Shape{}
        .Add(RoundedBox({width, 0.14f, 0.5f}, 0.06f), Palette::Coral, {.at = {0, 0.36f, 0}})
        .Add(RoundedBox({width, SeatBackHeight, 0.12f}, 0.06f), Palette::Coral,
             {.at = {0, SeatBackMiddle, -0.28f}, .turn = {-8, 0, 0}})
        .Add(RoundedBox({width - 0.1f, 0.05f, 0.45f}, 0.02f), Palette::Cream, {.at = {0, 0.44f, 0.02f}})
        .Add(Cylinder(0.05f, 0.32f, 0.01f, 8), Palette::Navy, {.at = {0, 0.16f, 0}});
}

struct Passenger {
    float x;
    int type;
    Rgba color;
    Face awake;
};

Ref<CarSleepingEnemyBehaviour> AddPassenger(SceneObject& row, const Passenger& passenger, bool isFront) {
    // This object stands for the whole passenger: it carries the aiming box and the behaviour,
    // while the seat's own colliders sit on children because they need the Ground layer.
    SceneObject& seat = row.AddChild("Passenger", {.at = {passenger.x, 0, 0}}).SetLayer(PassengerLayer);
    AddMesh(seat, "Seat", SeatShape(0.62f));
    seat.AddChild("SeatBody").SetLayer(Layers::Ground).Add<BoxCollider>(Vec3{0.62f, 0.14f, 0.5f}, Vec3{0, 0.36f, 0});
    seat.AddChild("SeatBackBody")
        .SetLayer(Layers::Ground)
        .Add<BoxCollider>(Vec3{0.62f, SeatBackHeight, 0.12f}, Vec3{0, SeatBackMiddle, -0.3f});
    const Figure figure = AddFigure(seat, {.color = passenger.color, .face = passenger.awake, .graph = SeatedGraph()},
                                    {.at = {0, 0, 0.08f}});
    // The limbs meet floor, seats and one another, but not the passenger layer; otherwise the
    // aiming box, which overlaps the figure, could push the limp body off its seat.
    AddRagdoll(figure,
               {.layer = Layers::Ragdoll, .meets = MaskOf(Layers::Ground, Layers::Ragdoll), .limbKilograms = 1});
    // Body and head, narrower than the seat, so that the mist must be aimed.
    seat.Add<BoxCollider>(Vec3{0.46f, 1.1f, 0.4f}, Vec3{0, 0.95f, 0.1f});
    // The same point as the aiming box's centre; EnemySleepController::FocusRow turns the camera
    // to it.
    SceneObject& lookAt = seat.AddChild("LookAt", {.at = {0, 0.95f, 0.1f}});
    ParticleSettings snore = Effects::Stream(Effects::Sparkles(Palette::Sky), 3);
    snore.speed = {0.3f, 0.5f};
    snore.direction = Axis::Up;
    snore.spreadDegrees = 20;
    snore.seconds = {1.2f, 1.6f};
    ParticleSystem& sleepFx = AddEffect(seat, snore, {.at = {0.15f, 1.45f, 0.1f}});
    sleepFx.Object().SetActive(false);
    // Added last, because it takes the figure, effect and look-at point made above; the hips' body
    // is looked up only after AddRagdoll has run.
    return seat.Add<CarSleepingEnemyBehaviour>(PassengerValues{._animType = passenger.type,
                                                               ._sleepFx = sleepFx,
                                                               ._sleepTexture = TextureOf(Face::Asleep),
                                                               ._wakeTexture = TextureOf(passenger.awake),
                                                               ._stickmanObject = figure.model,
                                                               ._isFrontSeat = isFront,
                                                               ._lookAtTransform = lookAt,
                                                               ._belted = figure[Bone::Hips].Get<RigidBody>()});
}

void AddCan(SceneObject& rig, SprayerValues& values) {
    constexpr Vec3 Rest{0.24f, -0.4f, 1.0f};
    SceneObject& can = rig.AddChild("SprayCan", {.at = Rest, .scale = Vec3{0.7f}});
    Shape body = Shape{}
                     .Add(Cylinder(0.05f, 0.2f, 0.015f, 14), Palette::Violet, {.at = {0, 0, 0}})
                     .Add(Cylinder(0.052f, 0.04f, 0.01f, 14), Palette::Cream, {.at = {0, 0.05f, 0}})
                     .Add(Dome(0.05f, 14), Palette::Mint, {.at = {0, 0.1f, 0}})
                     .Add(RoundedBox({0.03f, 0.03f, 0.04f}, 0.01f), Palette::Ink, {.at = {0, 0.15f, 0.015f}});
    AddMesh(can, "Can", body, {}, {.gloss = 0.6f, .takesFog = false});
    // The player's own right hand holds it from behind, a finger on the button, the sunflower sleeve running out of
    // the bottom of the view: it is the player who sprays, and the hand goes wherever the can is moved.
    constexpr Vec3 Wrist{0.05f, -0.08f, -0.05f};
    constexpr Vec3 Elbow{0.42f, -0.75f, -0.55f};
    const Vec3 cuffEnd = Wrist + Normalized(Elbow - Wrist) * 0.04f;
    const Shape hand =
        Shape{}
            .Add(Rod(cuffEnd, Elbow, 0.068f, 12), Palette::Sunflower)
            .Add(Rod(Wrist, cuffEnd, 0.082f, 12), Palette::Cream)
            .Add(Sphere(0.066f, 12), Palette::Wood, {.at = {0.025f, -0.02f, -0.04f}, .scale = {1.1f, 1.3f, 0.9f}})
            .Add(Rod({-0.005f, 0.005f, -0.06f}, {-0.05f, 0.04f, -0.035f}, 0.021f), Palette::Wood)
            .Add(Rod({0.02f, 0.07f, -0.05f}, {0.005f, 0.165f, -0.005f}, 0.02f), Palette::Wood);
    AddMesh(can, "Hand", hand, {}, {.takesFog = false}).castsShadow = false;
    // The mist crosses the middle of the view a little right of the passenger in front, wherever the can is moved.
    constexpr Vec3 NozzleAt{0, 0.15f, 0.04f};
    // In the rig's space. The 3.4 is about the distance from FrontSeatView to a front passenger's
    // LookAt, 3.44.
    constexpr Vec3 Aim{0.3f, 0.1f, 3.4f};
    SceneObject& nozzle = can.AddChild("Nozzle", {.at = NozzleAt});
    // NozzleAt is in the can's own units, so it shrinks by the can's scale of 0.7, which must
    // change here too: the nozzle lies at (0.24, -0.295, 1.028) in the rig. The direction is then
    // (0.06, 0.395, 2.372), about 9 degrees upwards. The can itself is not turned, so a direction
    // in the rig serves as the nozzle's local rotation.
    nozzle.SetLocalRotation(LookRotation(Aim - (Rest + NozzleAt * 0.7f)));
    ParticleSettings mist = Effects::Stream(Effects::Dust(), 40);
    mist.direction = Axis::Forward;
    mist.spreadDegrees = 5;
    mist.speed = {5, 6};
    // At 5 to 6 metres a second this life carries the mist 3 to 4.5 metres, less what drag takes,
    // which suits the distance from the views to their rows.
    mist.seconds = {0.6f, 0.75f};
    mist.size = {0.025f, 0.045f};
    mist.growth = 3;
    mist.drag = 0.4f;
    mist.colors = {Palette::Mint.Lighter(0.4f), Colors::White};
    // The mist waits for CarSleepingSprayBehaviour::OnDragBegin instead of starting with the
    // scene.
    mist.playsOnEnable = false;
    ParticleSystem& spray = AddEffect(nozzle, mist);
    values._spray = can.Add<CarSleepingSprayBehaviour>(SprayValues{spray});
    values._sprayModel = can;
    // The ray starts at the same nozzle as the mist, so the two keep together wherever the can is
    // moved.
    values._rayTransform = nozzle;
    values._minPos = {-0.26f, -0.5f};
    values._maxPos = {0.26f, -0.12f};
    values._sprayMoveSpeed = 0.6f;
    values._targetLayer = MaskOf(PassengerLayer);
}

} // namespace

void CarSleepingTemplate(SceneObject& root) {
    Sky night{.zenith = Palette::Ink,
              .horizon = Palette::Navy.Darker(0.2f),
              .nadir = Palette::Ink,
              .lightFromAbove = {0.62f, 0.6f, 0.72f},
              .lightFromBelow = {0.45f, 0.4f, 0.5f},
              .fogStart = 10,
              .fogEnd = 40,
              .shadowDistance = 10};
    auto& level = MakeLevel<CarSleepingLevelBehaviour>(root, {._skybox = night}, Vec3{70, 20, 0});
    (void)level;
    AddBus(root);

    SceneObject& front = root.AddChild("FrontRow", {.at = {0, 0, FrontRowZ}});
    SceneObject& back = root.AddChild("BackRow", {.at = {0, 0, BackRowZ}});
    SleepRowsValues rows{._firstIsFront = true};
    // The order here is the order of the visits. With seats 0.62 wide at 0.72 to either side, the
    // front row leaves an aisle, where the back row has its third seat.
    for (const Passenger& passenger :
         {Passenger{-0.72f, 1, Palette::Sky, Face::Smug}, Passenger{0.72f, 0, Palette::Mint, Face::Smile}})
        rows._frontSeatEnemies.push_back(AddPassenger(front, passenger, true));
    for (const Passenger& passenger :
         {Passenger{-0.72f, 2, Palette::Violet, Face::Stern}, Passenger{0, 0, Palette::Coral, Face::Worried},
          Passenger{0.72f, 1, JerseyColor(4), Face::Smile}})
        rows._backSeatEnemies.push_back(AddPassenger(back, passenger, false));

    VirtualCamera& camera =
        AddCamera(root, {0, 2.15f, 4.15f}, {0, 1, -1}, {.lens = {.fieldOfView = 70, .nearest = 0.1f}});
    SceneObject& rig = camera.Object();
    // The back row is seen over the heads of the front row.
    const auto addView = [&](const char* name, Vec3 at, float rowZ) {
        SceneObject& view = root.AddChild(name, {.at = at});
        // Aims at the middle of the row, 0.9 up: from FrontSeatView the direction is (0, -1.1,
        // -3.3), about 18 degrees down.
        view.SetLocalRotation(LookRotation(Vec3{0, 0.9f, rowZ} - at));
        // A plain return would copy the scene object, since the lambda's deduced return type drops
        // the reference.
        return std::ref(view);
    };
    SceneObject& frontSeat = addView("FrontSeatView", {0, 2.0f, 3.3f}, FrontRowZ);
    // Behind the front row, so that its sleepers, slumped back, do not fill the view of the back row.
    SceneObject& backSeat = addView("BackSeatView", {0, 2.2f, -0.3f}, BackRowZ);
    SprayerValues sprayer{._playerBackSeatTransform = backSeat, ._playerFrontSeatTransform = frontSeat};
    // AddCan fills in the rest of sprayer, so it must run before the player behaviour takes it.
    AddCan(rig, sprayer);
    rig.Add<CarSleepingPlayerBehaviour>(sprayer);
    root.Add<EnemySleepController>(rows);
}

} // namespace Game
