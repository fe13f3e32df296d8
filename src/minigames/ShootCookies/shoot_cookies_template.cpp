/*
 * Assembles the whole judging scene under one root: sky, floor, court, rope lane, desk, gun and
 * hands, the queue, camera and swipe badges. The spots at the top are shared by the set and the
 * game, so moving TableSpot or QueueStep moves carpet, ropes, aim and contestants together.
 * AddHands and AddContestant return references, which ShootCookiesTemplate gathers into the values
 * of ShootCookiesController. That controller comes after the objects it uses, because it arranges
 * them as soon as it is created.
 */
#include "minigames/ShootCookies/shoot_cookies_template.hpp"

#include "art/clips.hpp"
#include "art/effects.hpp"
#include "art/figure.hpp"
#include "art/icons.hpp"
#include "art/props.hpp"
#include "art/widgets.hpp"
#include "engine/physics/collider.hpp"
#include "game/flow/level_template.hpp"
#include "game/layers.hpp"
#include "game/main_game/runner_template.hpp"
#include "minigames/ShootCookies/cookie_shapes.hpp"
#include "minigames/ShootCookies/shoot_cookies_controller.hpp"
#include "minigames/ShootCookies/shoot_cookies_level_behaviour.hpp"
#include "minigames/ShootCookies/ui_shoot_cookies.hpp"

namespace Game {
namespace {

using namespace Shapes;
using Minigames::ShootCookies::Scripts::Behaviours::ShootCookiesLevelBehaviour;
using Minigames::ShootCookies::Scripts::Controllers::SCCharController;
using Minigames::ShootCookies::Scripts::Controllers::SCCharValues;
using Minigames::ShootCookies::Scripts::Controllers::ShootCookiesController;
using Minigames::ShootCookies::Scripts::Controllers::ShootCookiesValues;
namespace CookieShapes = Minigames::ShootCookies::CookieShapes;

// The lane is measured from this too, so carpet, posts and ropes grow with the queue.
constexpr int QueueLength = 5;
constexpr float DeskHeight = 0.92f;
/// The front edge of the desk, on the contestants' side.
constexpr float DeskFrontZ = -0.1f;
constexpr float DeskDepth = 0.95f;
constexpr float DeskWidth = 2.6f;
// Where the contestant at the desk stands, 0.52 beyond its front edge.
const Vec3 TableSpot{0, 0, 0.42f};
// From one place in the queue to the next. The slant to the left keeps those behind from being
// hidden straight behind the first; the fifth stands at x = -1.5, z = 5.67.
const Vec3 QueueStep{-0.3f, 0, 1.05f};
/// Out of view, beyond the gap in the right rope.
const Vec3 WinnerSpot{2.4f, 0, 2.6f};
// At the height of the desk top, since a cookie rests on its own origin.
const Vec3 CookieSpot{0, DeskHeight, -0.42f};
// The judge's eyes, about a metre behind the back edge of the desk, which is at z = -1.05.
const Vec3 Eye{0, 2.45f, -2.0f};
constexpr Rgba Skin = Palette::Wood.Lighter(0.3f);
constexpr Rgba Rug = Palette::Violet;
constexpr Rgba Brass = Rgba::Hex(0xF2B93B);
constexpr Rgba GunWood = Rgba::Hex(0x9A5B34);

Sky CourtSky() {
    Sky sky = Props::DaySky();
    sky.zenith = Palette::Violet.Lighter(0.35f);
    sky.horizon = Rgba::Hex(0xF1E8FF);
    // Below the horizon the colour stays the same, so no second tone shows past the end of the
    // floor.
    sky.nadir = sky.horizon;
    sky.fogStart = 14;
    // The floor ends at z = 60, about 62 from the eye, so its far edge has already vanished in the
    // fog. The queue, less than 8 away, lies well before fogStart.
    sky.fogEnd = 60;
    sky.shadowDistance = 14;
    return sky;
}

// The contestants' clips: they carry their cookie in both hands in front of them.

void Carry(Pose& pose) {
    // The cookie hangs on the contestant, not on the hands, so these angles have to agree with the
    // place that AddCookies gives it. Idle and walk both end with this pose to keep the hands
    // under it.
    pose.Arm(Left, 58, -14, 62).Arm(Right, 58, -14, 62);
}

AnimatorGraphPtr ContestantGraph() {
    const ClipPtr idle = Clips::Make({2.4f}, [](Pose& pose, float phase) {
        const float breath = Wave(phase);
        pose.Crouch(6 + 3 * breath).Spine({1.5f * breath, 0, 0}).Head({-4 - 2 * breath, 6 * Wave(phase / 2), 0});
        Carry(pose);
    });
    const ClipPtr walk = Clips::Make({0.8f}, [](Pose& pose, float phase) {
        for (const Side side : {Left, Right}) {
            // The legs run half a cycle apart, so one swings forward while the other goes back.
            const float own = phase + (side == Left ? 0 : 0.5f);
            // The max drops the negative half of the wave, so the knee never straightens past 8
            // degrees.
            pose.Leg(side, 5 + 26 * Wave(own), 8 + 45 * std::max(Wave(own + 0.3f), 0.0f));
        }
        pose.Hips({0, 0.025f * Wave(2 * phase - 0.15f), 0}, {0, 4 * Wave(phase), 0}).Spine({5, 0, 0});
        Carry(pose);
    });
    const ClipPtr nervous = Clips::Make({1.2f}, [](Pose& pose, float phase) {
        const float shiver = Wave(phase * 8);
        pose.Crouch(14).Spine({14, 0, shiver}).Head({18, 14 * Wave(phase), 0}).Arms(30, 10, 70 + 4 * shiver);
    });
    const ClipPtr strut = Clips::Make({0.6f}, [](Pose& pose, float phase) {
        for (const Side side : {Left, Right}) {
            const float own = phase + (side == Left ? 0 : 0.5f);
            pose.Leg(side, 10 + 40 * Wave(own), 14 + 70 * std::max(Wave(own + 0.3f), 0.0f));
            pose.Arm(side, 10, 150 + 14 * Wave(2 * own), 25);
        }
        pose.Hips({0, 0.06f * std::abs(Wave(phase)), 0}, {0, 8 * Wave(phase), 0}).Head({-14, 0, 6 * Wave(phase)});
    });
    const ClipPtr put = Clips::Make({.seconds = 1.3f, .loops = false}, [](Pose& pose, float phase) {
        // The arms are out from 0.45 to 0.8 of the 1.3 seconds, that is from about 0.59 to 1.04.
        // PutSeconds is 1, so the cookie leaves the hands while they are still stretched; a change
        // to either time has to keep that.
        const float reach = Keyed<float>(phase, {{0, 0}, {0.45f, 1}, {0.8f, 1}, {1, 0}});
        pose.Crouch(6 + 10 * reach).Spine({28 * reach, 0, 0}).Head({-20 * reach, 0, 0});
        // At reach 0 these are the angles of Carry, so the clip starts from the carrying pose
        // without a jump; at reach 1 they are 80, -6 and 12.
        pose.Arms(58 + 22 * reach, -14 + 8 * reach, 62 - 50 * reach);
    });
    using Sc = SCCharController;
    const auto state = [](int value) { return When::Is(Sc::State, value); };
    // The conditions use the same constants that SCCharController sets. Put is the only one fired
    // by a trigger; the others follow State, which is why State decides what the contestant does
    // once the cookie is laid: 100 leads to Nervous, 0 to Idle.
    return MakeGraph({AnimatorLayer{
        .states = {{"Idle", idle}, {"Walk", walk}, {"Nervous", nervous}, {"Strut", strut}, {"Put", put, 1, true}},
        .transitions = {{"", "Put", {When::Triggered(Sc::Put)}, 0.15f},
                        {"", "Strut", {state(Sc::WinnerState)}, 0.25f},
                        {"", "Walk", {state(Sc::WalkingState)}, 0.2f},
                        {"", "Nervous", {state(Sc::BrokenCookieState)}, 0.3f},
                        {"", "Idle", {state(Sc::StandingState)}, 0.25f}}}});
}

// The set.

void AddFloor(SceneObject& level) {
    // Centred at z = 20, the floor reaches from 20 behind the origin to 60 ahead, so it also lies
    // under the camera.
    MeshRenderer& boards =
        AddMesh(level, "Floor", Ground({80, 80}, {16, 8}), {.at = {0, 0, 20}}, {.texture = Props::FloorBoards()});
    boards.castsShadow = false;
    SceneObject& floor = boards.Object().SetLayer(Layers::Ground);
    // The box is sunk by half its height, so its top is level with the boards at y = 0.
    floor.Add<BoxCollider>(Vec3{80, 1, 80}, Vec3{0, -0.5f, 0});
}

/// The violet carpet of the queue, between brass posts with a sagging coral rope.
void AddQueueLane(SceneObject& level) {
    const Vec3 start = TableSpot + Vec3{0, 0, 0.2f};
    // One step past the last contestant, so the lane does not stop at that one's heels. With five
    // in the queue it runs from (0, 0, 0.62) to (-1.8, 0, 6.72), about 6.4 long.
    const Vec3 end = TableSpot + QueueStep * static_cast<float>(QueueLength + 1);
    const Vec3 along = Normalized(end - start);
    // Points to the right as the judge sees it, so side 1 below is the right row of posts and -1
    // the left.
    const Vec3 across = Normalized(glm::cross(Axis::Up, along));
    const float length = glm::distance(start, end);
    // Measured from +z, the direction in which the carpet and the barrier are modelled; here it
    // comes to about -16 degrees.
    const float yaw = glm::degrees(std::atan2(along.x, along.z));

    Shape lane = Shape{}.Add(RoundedBox({1.5f, 0.03f, length + 1}, 0.012f), Rug, {.at = {0, 0.015f, 0}});
    // Wider by 0.06 on either side and 0.01 lower than the rug, so it shows only as a border and
    // the two tops do not flicker.
    lane.Add(RoundedBox({1.62f, 0.02f, length + 1.1f}, 0.01f), Palette::Sunflower, {.at = {0, 0.01f, 0}});
    AddMesh(level, "Carpet", lane, {.at = (start + end) / 2.0f, .turn = {0, yaw, 0}}).castsShadow = false;

    constexpr float PostHeight = 0.95f;
    constexpr int Posts = 6;
    Shape posts;
    Shape ropes;
    for (const float side : {-1.0f, 1.0f}) {
        std::vector<Vec3> tops;
        for (int post = 0; post < Posts; ++post) {
            // Dividing by Posts - 1 puts the first and last post exactly on the ends of the lane,
            // with five equal gaps between.
            const Vec3 foot =
                start + along * (length * static_cast<float>(post) / (Posts - 1)) + across * (0.9f * side);
            posts.Add(
                Lathe({{0.16f, 0}, {0.15f, 0.05f}, {0.04f, 0.09f}, {0.035f, PostHeight - 0.05f}, {0.06f, PostHeight}},
                      10),
                Brass, {.at = foot});
            posts.Add(Sphere(0.065f, 10), Brass, {.at = foot + Axis::Up * (PostHeight + 0.03f)});
            tops.push_back(foot + Axis::Up * (PostHeight - 0.06f));
        }
        // The way out for those who pass is between the first two posts on the right.
        for (std::size_t post = side > 0 ? 1 : 0; post + 1 < tops.size(); ++post) {
            std::vector<Vec3> rope;
            for (int step = 0; step <= 8; ++step) {
                const float share = static_cast<float>(step) / 8;
                // The drop is 0 at both posts and deepest halfway, 0.6 * 0.5 * 0.5 = 0.15, so
                // neighbouring ropes meet at the post.
                rope.push_back(Lerp(tops[post], tops[post + 1], share) - Axis::Up * (0.6f * share * (1 - share)));
            }
            ropes.Add(Tube(rope, 0.035f, 6), Palette::Coral);
        }
    }
    AddMesh(level, "Posts", posts, {}, {.gloss = 0.7f});
    AddMesh(level, "Ropes", ropes);
    // The left rope stops those who are shot, so that they fall on the carpet.
    level.AddChild("RopeBarrier", {.at = (start + end) / 2.0f - across * 0.95f, .turn = {0, yaw, 0}})
        .SetLayer(Layers::Ground)
        .Add<BoxCollider>(Vec3{0.1f, 1.2f, length + 0.6f}, Vec3{0, 0.6f, 0});
}

/// Walls of building blocks round the court, and bunting over the queue.
void AddCourt(SceneObject& level) {
    // A fixed seed gives the same walls each time. The stacks draw from it in turn, so one more
    // draw in front changes those that come after.
    RandomStream random{113};
    Shape walls;
    for (int column = -7; column <= 7; ++column)
        walls.Add(Props::Stack(random, random.Int(3, 6)), {.at = {1.05f * static_cast<float>(column), 0, 10.5f}});
    // Nine stacks a side, from z = 1.2 to 9.6, stopping just short of the back wall at 10.5.
    for (const float side : {-1.0f, 1.0f}) {
        for (int row = 0; row < 9; ++row)
            walls.Add(Props::Stack(random, random.Int(2, 5)),
                      {.at = {side * 5.2f, 0, 1.2f + 1.05f * static_cast<float>(row)}, .turn = {0, 90, 0}});
    }
    walls.Add(Props::Tree(Palette::Mint), {.at = {-3.6f, 0, 8.6f}});
    walls.Add(Props::RingTower(), {.at = {3.9f, 0, 8.4f}, .scale = Vec3{1.4f}});
    walls.Add(Props::Ball(Palette::Coral), {.at = {-3.9f, 0, 3.2f}, .scale = Vec3{0.9f}});
    // Their shadows would fall behind them, out of view, and cost a redraw of the shadow map whenever a figure moves.
    AddMesh(level, "Walls", walls).castsShadow = false;
    MeshRenderer& bunting =
        AddMesh(level, "Bunting", Props::Bunting({-5, 3.6f, 4.5f}, {5, 3.6f, 4.5f}, 0.5f, 0.34f), {}, {});
    bunting.castsShadow = false;
    AddMesh(level, "FarBunting", Props::Bunting({-5, 4.2f, 9.5f}, {5, 4.2f, 9.5f}, 0.6f, 0.4f)).castsShadow = false;
}

/// The judge's desk, seen from the judge's chair: wood, with a navy blotter where the cookies are laid.
SceneObject& AddDesk(SceneObject& level) {
    // The desk is modelled around its own middle, here z = -0.575, so a spot given in level
    // coordinates needs centreZ taken off: CookieSpot's -0.42 becomes 0.155.
    const float centreZ = DeskFrontZ - DeskDepth / 2;
    Shape desk;
    // Half the board's 0.09 is taken off, so its upper face is exactly at DeskHeight, where
    // cookies, gun and papers lie.
    desk.Add(RoundedBox({DeskWidth, 0.09f, DeskDepth}, 0.03f, 1), Palette::Wood, {.at = {0, DeskHeight - 0.045f, 0}});
    desk.Add(RoundedBox({DeskWidth - 0.1f, DeskHeight - 0.1f, 0.08f}, 0.03f), Palette::Navy,
             {.at = {0, (DeskHeight - 0.1f) / 2, DeskDepth / 2 - 0.1f}});
    for (const float side : {-1.0f, 1.0f})
        desk.Add(RoundedBox({0.12f, DeskHeight - 0.09f, DeskDepth - 0.1f}, 0.03f), Palette::Wood.Darker(0.12f),
                 {.at = {side * (DeskWidth / 2 - 0.12f), (DeskHeight - 0.09f) / 2, 0}});
    desk.Add(Flat(Rounded({{-0.25f, -0.24f}, {0.25f, -0.24f}, {0.25f, 0.24f}, {-0.25f, 0.24f}}, 0.05f)), Palette::Navy,
             {.at = {CookieSpot.x, DeskHeight + 0.002f, CookieSpot.z - centreZ}});
    // Another 0.002 above the blotter, to keep the two flat shapes from flickering. Its inner
    // radius of 0.19 leaves a margin around a whole cookie of 0.15.
    desk.Add(Ring(0.19f, 0.2f, 32), Palette::Sunflower,
             {.at = {CookieSpot.x, DeskHeight + 0.004f, CookieSpot.z - centreZ}});
    // The gavel and its block, at the judge's left.
    desk.Add(Cylinder(0.09f, 0.035f, 0.01f, 16), GunWood, {.at = {-0.78f, DeskHeight + 0.018f, -0.2f}});
    desk.Add(Cylinder(0.045f, 0.2f, 0.012f, 12), GunWood.Lighter(0.1f),
             {.at = {-0.78f, DeskHeight + 0.08f, -0.2f}, .turn = {0, 0, 90}});
    desk.Add(Rod({-0.78f, DeskHeight + 0.08f, -0.2f}, {-0.62f, DeskHeight + 0.03f, -0.45f}, 0.014f), Palette::Wood);
    // A stack of papers at the judge's right.
    for (int sheet = 0; sheet < 4; ++sheet)
        desk.Add(RoundedBox({0.26f, 0.012f, 0.34f}, 0.004f), sheet % 2 ? Palette::Cream : Colors::White,
                 {.at = {0.8f, DeskHeight + 0.006f + 0.012f * static_cast<float>(sheet), -0.15f},
                  .turn = {0, 8.0f * static_cast<float>(sheet) - 10, 0}});
    SceneObject& object = AddMesh(level, "Desk", desk, {.at = {0, 0, centreZ}}).Object().SetLayer(Layers::Ground);
    // One solid block from the floor to the desk top, although the model is open underneath.
    object.Add<BoxCollider>(Vec3{DeskWidth, DeskHeight, DeskDepth}, Vec3{0, DeskHeight / 2, 0});
    return object;
}

// Both hands share palm, thumb and sleeve and differ only in the fingers, so when Shoot swaps one
// for the other the change reads as a hand closing. Fingers point to +z and the sleeve runs back
// along -z.
Shape Mitten(bool isGripping) {
    Shape hand;
    hand.Add(RoundedBox({0.1f, 0.05f, 0.11f}, 0.024f, 1), Skin);
    if (isGripping) {
        hand.Add(RoundedBox({0.1f, 0.09f, 0.05f}, 0.022f, 1), Skin, {.at = {0, -0.045f, 0.045f}});
    } else {
        // Four fingers 0.024 apart, from -0.036 to 0.036, so they sit evenly about the middle of
        // the palm.
        for (int finger = 0; finger < 4; ++finger)
            hand.Add(Capsule(0.012f, 0.07f, 8), Skin,
                     {.at = {-0.036f + 0.024f * static_cast<float>(finger), -0.005f, 0.075f}, .turn = {90, 0, 0}});
    }
    hand.Add(Capsule(0.016f, 0.06f, 8), Skin, {.at = {-0.058f, -0.005f, 0.02f}, .turn = {90, -35, 0}});
    // The judge's sleeve, in the player's colour, down towards the chair.
    hand.Add(Cylinder(0.058f, 0.05f, 0.01f, 14), Palette::Cream, {.at = {0, 0, -0.075f}, .turn = {90, 0, 0}});
    hand.Add(Cylinder(0.062f, 0.6f, 0.02f, 14), Palette::Sunflower, {.at = {0, -0.05f, -0.39f}, .turn = {80, 0, 0}});
    return hand;
}

// The barrel points along +z, the axis that the firing pose turns towards its target. The cork
// ends at 0.325 + 0.02 = 0.345, and AddHands sets the flash just beyond it at 0.35, so a longer
// barrel has to take the flash along.
Shape CorkGun() {
    Shape gun;
    gun.Add(RoundedBox({0.07f, 0.09f, 0.24f}, 0.025f, 1), Palette::Navy, {.at = {0, 0, 0}});
    gun.Add(Cylinder(0.03f, 0.2f, 0.008f, 12), Palette::Sky, {.at = {0, 0.012f, 0.2f}, .turn = {90, 0, 0}});
    gun.Add(Cylinder(0.036f, 0.03f, 0.006f, 12), Brass, {.at = {0, 0.012f, 0.3f}, .turn = {90, 0, 0}});
    gun.Add(Cylinder(0.024f, 0.04f, 0.008f, 10), Rgba::Hex(0xD9A066), {.at = {0, 0.012f, 0.325f}, .turn = {90, 0, 0}});
    gun.Add(RoundedBox({0.06f, 0.15f, 0.07f}, 0.02f, 1), GunWood, {.at = {0, -0.09f, -0.07f}, .turn = {-14, 0, 0}});
    gun.Add(Torus(0.03f, 0.01f, 12, 6, 200), Brass, {.at = {0, -0.06f, 0.0f}, .turn = {0, 0, 90}});
    return gun;
}

// Hands the pieces made by AddHands on to the controller's values, so that they need not be looked
// up by name.
struct Bench {
    Ref<SceneObject> weapon;
    Ref<SceneObject> weaponVfx;
    Ref<SceneObject> defaultPose;
    Ref<SceneObject> firePose;
    Ref<SceneObject> weaponHand;
    Ref<SceneObject> moveHand;
};

/// The judge's empty left hand and the cork gun, lying on the desk until they are needed.
Bench AddHands(SceneObject& level) {
    // Chest height of whoever stands at the table.
    const Vec3 aimAt = TableSpot + Vec3{0, 1.15f, 0};
    // The gun lies on its side, so the 0.036 is half its 0.07 width plus a hair, which keeps it
    // from sinking into the desk.
    const Vec3 rest{0.32f, DeskHeight + 0.036f, -0.52f};
    const Vec3 raised{0.2f, 1.5f, -0.95f};
    // This object and the next are bare markers without a mesh. The controller moves the gun
    // between their poses, so the raised and resting positions are changed here and not there.
    SceneObject& defaultPose = level.AddChild("GunDefault", {.at = rest, .turn = {0, -35, 90}});
    SceneObject& firePose = level.AddChild("GunFire", {.at = raised});
    // From the raised place the target is 0.35 lower and about 1.4 away, so the barrel dips by
    // some 14 degrees.
    firePose.SetRotation(LookRotation(aimAt - raised));

    MeshRenderer& gun = AddMesh(level, "Gun", CorkGun(), {.at = rest}, {.gloss = 0.35f});
    // The gun starts in the very pose that WeaponDefaultPos later returns it to, so it does not
    // shift after the first shot.
    gun.Object().SetRotation(defaultPose.Rotation());
    // A child of the gun, so it stays at the muzzle through the aim. It starts hidden, or it would
    // go off when the level opens.
    SceneObject& flash =
        AddEffect(gun.Object(), Effects::MuzzleFlash(), {.at = {0, 0.012f, 0.35f}, .scale = Vec3{0.3f}})
            .Object()
            .SetActive(false);
    // Also a child of the gun, which it follows up and down. The controller hides it at the start
    // and sends the empty hand to its position when reaching for the gun.
    SceneObject& weaponHand = AddMesh(gun.Object(), "GunHand", Mitten(true), {.at = {0, -0.04f, -0.1f}}).Object();
    SceneObject& moveHand =
        AddMesh(level, "MoveHand", Mitten(false), {.at = {-0.32f, DeskHeight + 0.027f, -0.55f}, .turn = {0, 25, 0}})
            .Object();
    return {gun.Object(), flash, defaultPose, firePose, weaponHand, moveHand};
}

// The contestants.

SceneObject& AddCookies(SceneObject& contestant, SCCharValues& values) {
    // Held in front of the chest. The turn of 60 degrees tips the top of the cookie forward,
    // towards the judge, whom the contestant faces.
    SceneObject& holder = contestant.AddChild("Cookies", {.at = {0, 1.08f, 0.4f}, .turn = {60, 0, 0}});
    // One model of each kind is made for each contestant, and ShowCookie later hides them and
    // shows a single one.
    for (int kind = 0; kind < CookieShapes::WholeKinds; ++kind)
        values._unbrokenCookieList.emplace_back(
            AddMesh(holder, "WholeCookie", CookieShapes::Whole(kind), {}, {.gloss = 0.15f}).Object());
    for (int kind = 0; kind < CookieShapes::BrokenKinds; ++kind)
        values._brokenCookieList.emplace_back(
            AddMesh(holder, "BrokenCookie", CookieShapes::Broken(kind), {}, {.gloss = 0.15f}).Object());
    return holder;
}

SCCharController& AddContestant(SceneObject& queue, int index) {
    // Built on the first call and shared by the whole queue.
    static const AnimatorGraphPtr graph = ContestantGraph();
    // Faces go by the place in the queue, while the cookie is drawn at random later, so a worried
    // face tells nothing about the cookie.
    constexpr std::array Faces{Face::Smile, Face::Worried, Face::Smile, Face::Worried, Face::Smile};
    // The same sum as in the controller's Initialize, so the contestants do not jump when it sets
    // them in place.
    const Vec3 place = TableSpot + QueueStep * static_cast<float>(index + 1);
    SceneObject& contestant = queue.AddChild("Contestant", {.at = place, .turn = {0, 180, 0}}).SetLayer(Layers::Runner);
    const Figure figure = AddFigure(contestant, {.color = JerseyColor(index + 2),
                                                 .face = Faces[static_cast<std::size_t>(index) % Faces.size()],
                                                 .graph = graph});
    // Offsets of 0, 0.23, 0.46 and so on keep the queue from breathing in step.
    figure.animator->loopOffset = 0.23f * static_cast<float>(index);
    SCCharValues values{._animator = figure.animator,
                        ._ragdollController = AddRagdollController(contestant, figure),
                        ._hitFx =
                            AddEffect(contestant, Effects::PaintSplash(), {.at = {0, 1.1f, 0}, .scale = Vec3{0.6f}}),
                        ._body = figure.body};
    // Fills both cookie lists as well as returning their holder, so it has to run before the
    // values are passed on below.
    values._cookiesTransform = AddCookies(contestant, values);
    return contestant.Add<SCCharController>(values);
}

/// Which way does what, in words, arrows and colours, at the two ends of the swipe. They stand just above the desk,
/// clear of the cookie on it and of those that the queue carries in.
void AddHud(SceneObject& level) {
    constexpr float Height = 700;
    constexpr float Margin = 44;
    const Vec2 size{290, 104};
    SceneObject& hud = AddLevelHud(level);
    hud.Add<Minigames::ShootCookies::Scripts::Behaviours::UI::UIShootCookies>();
    // The sides match the controller's swipe: left passes, right shoots. If its directions are
    // ever exchanged, these two badges have to change places as well. Both centres lie 44 + 290 /
    // 2 = 189 in from their edge.
    Widgets::AddBadge(hud, "PASS", {{Margin + size.x / 2, Height}, size, Anchor::BottomLeft}, Icons::LeftSign(),
                      Palette::Go.Darker(0.25f));
    Widgets::AddBadge(hud, "SHOOT", {{-Margin - size.x / 2, Height}, size, Anchor::BottomRight}, Icons::RightSign(),
                      Palette::Stop.Darker(0.15f), Widgets::End::Right);
}

void AddCameras(SceneObject& level) {
    // Looks at a point 1.65 below the eye and 4 ahead, about 22 degrees down, which takes in both
    // the desk and the queue.
    AddCamera(level, Eye, {0, 0.8f, 2.0f}, {.lens = {.fieldOfView = 60, .nearest = 0.1f, .farthest = 120}});
}

} // namespace

void ShootCookiesTemplate(SceneObject& root) {
    // Creates the level behaviour that LevelComplete finds in the scene when the queue is empty.
    MakeLevel<ShootCookiesLevelBehaviour>(root, {._skybox = CourtSky(), ._blendSeconds = 1.2f}, Vec3{52, -30, 0});
    AddFloor(root);
    AddCourt(root);
    AddQueueLane(root);
    AddDesk(root);
    const Bench bench = AddHands(root);

    SceneObject& table = root.AddChild("ShowCookie", {.at = TableSpot});
    // Left without children on purpose: the controller takes whatever hangs here for a laid cookie
    // and sweeps it aside at the next call.
    SceneObject& put = root.AddChild("CookiePut", {.at = CookieSpot});
    SceneObject& winner = root.AddChild("WinnerSpot", {.at = WinnerSpot});
    SceneObject& queue = root.AddChild("Queue");
    ShootCookiesValues values{._showCookieTransform = table,
                              ._positionOffset = QueueStep,
                              ._cookiePutTransform = put,
                              ._weapon = bench.weapon,
                              ._weaponVFX = bench.weaponVfx,
                              ._weaponDefaultPos = bench.defaultPose,
                              ._weaponFirePos = bench.firePose,
                              ._weaponHand = bench.weaponHand,
                              ._moveHand = bench.moveHand,
                              ._winnerCharTransform = winner};
    // The order of the list is the order of the queue, since Next calls the front entry and index
    // 0 stands nearest the table.
    for (int index = 0; index < QueueLength; ++index)
        values._charControllers.emplace_back(AddContestant(queue, index));
    // Added once the values are complete, because its OnCreate hides the gripping hand, notes
    // where the empty one rests and sets out the queue.
    root.AddChild("Judge").Add<ShootCookiesController>(values);
    AddCameras(root);
    AddHud(root);
}

} // namespace Game
