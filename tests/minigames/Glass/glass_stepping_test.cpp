/*
 * Plays the glass bridge inside the booted game and checks it from outside, with taps on the
 * screen. The fixture boots a road whose only level is the bridge and waits until an avatar may
 * jump. A test then taps a pane, lets simulated time pass and reads the bridge's pair index, the
 * countdown flag and the current avatar. The controllers are held for the whole test, but the
 * avatar is asked for anew through Avatar(), since a fall or a second chance can put another in
 * its place.
 */
#include "app/boot_scene.hpp"
#include "engine/camera/camera.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/platform/screen.hpp"
#include "game/flow/in_game_controller.hpp"
#include "game/main_game/timer_controller.hpp"
#include "game/ui/crossfade_behaviour.hpp"
#include "game/ui/in_game_panel.hpp"
#include "minigames/Glass/glass_controller.hpp"
#include "minigames/Glass/glass_player_behaviour.hpp"
#include "minigames/Glass/glass_player_controller.hpp"
#include "minigames/Glass/glass_set_template.hpp"
#include "minigames/Glass/glass_stepping_level_behaviour.hpp"
#include "support/temporary_folder.hpp"
#include "support/world.hpp"

#include <nlohmann/json.hpp>

using namespace Game;
using namespace Game::Minigames::GlassStepping::Scripts;

namespace {

/// The booted game, with the glass bridge as its only level.
LaunchPlan GlassOnly(const TemporaryFolder& folder) {
    LaunchPlan plan = App::MakeLaunchPlan(App::Settings::Load(), folder.Path(), 7);
    const nlohmann::json settings{{"sequentialGameOrder", "Glass"}, {"isChooseSideEnabled", false}};
    // Put ahead of the plan's own steps, so that these settings are stored before any of those
    // runs. The lambda holds its own copy of them because it is called after this function has
    // returned.
    plan.beforeScene.insert(plan.beforeScene.begin(),
                            {Owner::Process(), [settings] { Preferences::SetText("settings", settings.dump()); }});
    return plan;
}

class GlassStepping : public testing::Test {
protected:
    GlassStepping() {
        // Exists() stands before Instance(), so the controller is asked for CanJump only once it
        // is there.
        const bool isReady = world.AdvanceUntil([] {
            const Ref<LevelBehaviour> level = InGameController::Instance()->CurrentLevel();
            return level.As<GlassSteppingLevelBehaviour>() && InGamePanel::Active() &&
                   !CrossfadeBehaviour::Instance()->Object().IsActive() && !Nav::Overlay()->ActiveView() &&
                   !Nav::Popup()->ActiveView() && GlassPlayerController::Exists() &&
                   GlassPlayerController::Instance()->CanJump;
        });
        EXPECT_TRUE(isReady);
        level = InGameController::Instance()->CurrentLevel().As<GlassSteppingLevelBehaviour>();
        avatars = GlassPlayerController::Instance();
        bridge = GlassController::Instance();
    }

    // Gives an empty reference when the pair holds no such pane; a pair index outside the bridge
    // throws from at().
    Ref<GlassBehaviour> Pane(int pair, bool isTrue) const {
        for (const Ref<GlassBehaviour>& pane : bridge->Pairs().at(static_cast<std::size_t>(pair))->Glasses()) {
            if (pane->IsCorrectGlass() == isTrue)
                return pane;
        }
        return {};
    }

    // The pane is projected through the camera as it stands at this moment, so a pane's pixel is
    // not to be kept from one tap to the next. Two frames then pass, and a caller can check the
    // effect of the tap at once.
    void TapOn(Ref<GlassBehaviour> pane) {
        world.Tap(Vec2{Camera::Main()->WorldToScreen(pane->Object().Position())});
        world.StepFrames(2);
    }

    bool AwaitTurn() {
        return world.AdvanceUntil([this] { return avatars->CanJump; }, 6s);
    }

    Ref<GlassPlayerBehaviour> Avatar() const { return avatars->CurrentPlayer; }
    float AvatarZ() const { return Avatar()->Object().Position().z; }

    // Must stay above the world: members are built in this order, and GlassOnly reads the folder's
    // path while the world is being built. In reverse, the folder also outlives the world.
    TemporaryFolder folder;
    World world{GlassOnly(folder)};
    Ref<GlassSteppingLevelBehaviour> level;
    Ref<GlassPlayerController> avatars;
    Ref<GlassController> bridge;
};

TEST_F(GlassStepping, TrueAndFalsePanesLookExactlyAlike) {
    for (const Ref<DualGlassBehaviour>& pair : bridge->Pairs()) {
        std::vector<std::tuple<const Mesh*, Rgba, Blend>> looks;
        for (const Ref<GlassBehaviour>& pane : pair->Glasses()) {
            const std::vector<Ref<MeshRenderer>> shown = pane->Object().GetAllInChildren<MeshRenderer>();
            // With a single renderer to a pane, the tuple below is all that is drawn of it. Meshes
            // are compared by address, so the two panes have to share one mesh; an equal copy
            // would fail.
            ASSERT_EQ(shown.size(), 1);
            looks.emplace_back(shown.front()->mesh.get(), shown.front()->Color(), shown.front()->material.blend);
        }
        EXPECT_EQ(looks.at(0), looks.at(1));
    }
}

TEST_F(GlassStepping, TheCountdownRunsFromTheFirstJumpToTheLastTruePaneAndTheCameraLeansToEachSide) {
    EXPECT_FALSE(*TimerController::Timer);
    for (int pair = 0; pair < GlassPlayerBehaviour::BridgePairs; ++pair) {
        const Ref<GlassBehaviour> pane = Pane(pair, true);
        TapOn(pane);
        // With N pairs the flag is true after the taps on pairs 0 to N - 2 and false two frames
        // after the tap on pair N - 1, so the clock stops with the last jump's tap.
        EXPECT_EQ(*TimerController::Timer, pair + 1 < GlassPlayerBehaviour::BridgePairs) << "pair " << pair;
        world.Advance(1s);
        EXPECT_FLOAT_EQ(avatars->CurrentCam()->followOffset.x, pane->IsRight() ? 0.6f : -0.6f);
        if (pair + 1 < GlassPlayerBehaviour::BridgePairs)
            ASSERT_TRUE(AwaitTurn());
    }
    EXPECT_TRUE(bridge->IsFinished);
    EXPECT_TRUE(world.AdvanceUntil([] { return Scene::Find<VictimLevelEndController>()->IsSuccess(); }, 3s));
}

TEST_F(GlassStepping, AfterAWrongPaneTheNextAvatarStartsAgainWithTheClockRunningAndOnlyTheSoundPaneLeft) {
    const Ref<GlassPlayerBehaviour> first = Avatar();
    const float startZ = AvatarZ();
    TapOn(Pane(1, true));
    world.Advance(1s);
    EXPECT_EQ(AvatarZ(), startZ) << "a pane of a later pair";

    TapOn(Pane(0, false));
    // Comes two frames after the tap on the false pane, with that jump under way. The pane that
    // breaks is still the false one, which shows that the first tap kept its hold.
    TapOn(Pane(0, true));
    world.Advance(1s);
    EXPECT_TRUE(Pane(0, false)->IsBroken()) << "the tap during the jump was not taken";
    ASSERT_TRUE(AwaitTurn());
    EXPECT_NE(Avatar(), first);
    EXPECT_TRUE(first->IsDead);
    EXPECT_TRUE(*TimerController::Timer);
    EXPECT_EQ(bridge->CurrentDualIndex(), 0);

    // One pane is refused because it is already broken, the other because its pair is not the next
    // one. The avatar staying at startZ covers both.
    for (const Ref<GlassBehaviour>& refused : {Pane(0, false), Pane(1, false)}) {
        TapOn(refused);
        world.Advance(1s);
        EXPECT_EQ(AvatarZ(), startZ);
    }
    TapOn(Pane(0, true));
    world.Advance(1s);
    EXPECT_EQ(bridge->CurrentDualIndex(), 1);
}

TEST_F(GlassStepping, AFallenAvatarIsSeenLargeInTheWaterFromUnderTheBridge) {
    // The middles of a ragdoll's limbs, boxed on the screen, span this share of its width at the least.
    constexpr float LeastShareOfWidth = 0.15f;
    const Ref<GlassPlayerBehaviour> fallen = Avatar();
    // Gathered while the avatar still stands; the same references are read again once it lies in
    // the water.
    const std::vector<Ref<RigidBody>> limbs = fallen->Object().GetAllInChildren<RigidBody>();
    const Ref<SceneObject> hips = fallen->Object().FindChild("mixamorig:Hips");
    TapOn(Pane(0, false));
    ASSERT_TRUE(world.AdvanceUntil([&] { return hips->Position().y < GlassSet::WaterY; }, 4s));
    world.Advance(300ms);
    ASSERT_EQ(Avatar(), fallen) << "still the splash, before the next avatar's camera takes over";

    const Ref<Camera> camera = Camera::Main();
    EXPECT_LT(camera->Object().Position().y, -0.5f) << "the camera stopped in or above the bridge's frame";
    // The box starts inside out, with its least corner at the far end of the screen and its most
    // at zero, so the first limb seen on the screen sets both corners.
    Vec2 least{Screen::Size};
    Vec2 most{0, 0};
    for (const Ref<RigidBody>& limb : limbs) {
        const Vec2 seen{camera->WorldToScreen(limb->Object().Position())};
        least = glm::min(least, seen);
        most = glm::max(most, seen);
    }
    const Vec2 spread = most - least;
    // The longer side counts, whichever way the body lies, and both sides are measured against the
    // width: a box of 100 by 200 pixels on a screen 1000 wide gives 0.2 and passes.
    EXPECT_GT(std::max(spread.x, spread.y) / Screen::Width, LeastShareOfWidth);
    const Vec2 middle = (least + most) / 2.0f / Screen::Size;
    EXPECT_TRUE(glm::all(glm::greaterThan(middle, Vec2{0.2f})) && glm::all(glm::lessThan(middle, Vec2{0.8f})))
        << "the fallen avatar lies at " << middle.x << ", " << middle.y << " of the screen";
}

TEST_F(GlassStepping, ASecondChanceReplacesAnAvatarThatHasBegunToFallAndItBringsNoOther) {
    TapOn(Pane(0, false));
    world.Advance(1s);
    const Ref<GlassPlayerBehaviour> fallen = Avatar();
    ASSERT_TRUE(fallen->HasFallen());
    ASSERT_FALSE(fallen->IsDead);

    // The countdown has just run out, and the video is watched at once.
    *TimerController::Timer = false;
    level->OnSecondChangeAdWatched();
    const Ref<GlassPlayerBehaviour> standing = Avatar();
    EXPECT_NE(standing, fallen);
    ASSERT_TRUE(AwaitTurn());
    TapOn(Pane(0, true));
    world.Advance(2s);
    EXPECT_TRUE(fallen->IsDead);
    // The fallen avatar and its one replacement. A third would mean that the fall, as it ended,
    // had brought a further avatar on top of the one from the second chance.
    EXPECT_EQ(Scene::FindAll<GlassPlayerBehaviour>().size(), 2);
    EXPECT_EQ(Avatar(), standing);
    EXPECT_EQ(bridge->CurrentDualIndex(), 1);
}

TEST_F(GlassStepping, ASecondChanceInTheMiddleOfAJumpStandsTheAvatarBackAtTheStart) {
    const Vec3 start = Avatar()->Object().Position();
    const Ref<GlassPlayerBehaviour> jumping = Avatar();
    TapOn(Pane(0, true));
    *TimerController::Timer = false;
    // Called two frames into the jump. The same avatar has to be kept, and the jump that was cut
    // short must not count, so the index is still 0 a second later.
    level->OnSecondChangeAdWatched();
    world.Advance(1s);
    EXPECT_EQ(Avatar(), jumping);
    EXPECT_LT(glm::distance(Avatar()->Object().Position(), start), 0.01f);
    EXPECT_EQ(bridge->CurrentDualIndex(), 0);
    ASSERT_TRUE(AwaitTurn());
    TapOn(Pane(0, true));
    EXPECT_TRUE(*TimerController::Timer) << "the refilled countdown starts again with the first jump";
}

} // namespace
