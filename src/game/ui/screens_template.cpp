/*
 * Builds screens and full-screen effects in code: it creates objects, sets their layout and hands
 * the created parts to the behaviours that drive them. Creation order matters, as later siblings
 * are drawn over earlier ones, which is why backdrops come first. Panels go through the navigation
 * rig under their content type, while the cross-fade and the iris get canvases with sorting orders
 * of their own and the confetti hangs on the camera. DressOffer is a shared layout for offer
 * panels.
 */
#include "game/ui/screens_template.hpp"

#include "art/effects.hpp"
#include "art/icons.hpp"
#include "art/widgets.hpp"
#include "engine/ui/mask.hpp"
#include "game/flow/confetti_behaviour.hpp"
#include "game/main_game/ui_red_green_light.hpp"
#include "game/ui/choose_side_panel.hpp"
#include "game/ui/crossfade_behaviour.hpp"
#include "game/ui/victim_transition.hpp"

namespace Game {
namespace {

using namespace Widgets;

void KeepTurning(SceneObject& object, float secondsPerTurn) {
    // Turn::Full is needed because -360 degrees ends where it starts, and a shortest turn would
    // stand still. Linear easing hides the join between loops, and real time keeps it turning
    // while game time is stopped.
    Tween::LocalRotation(object, {0, 0, -360}, secondsPerTurn, Turn::Full)
        .Ease(Ease::Linear)
        .Loops(Tween::Forever)
        .RealTime();
}

SceneObject& AddSignal(SceneObject& bar, TexturePtr sign, std::string word) {
    SceneObject& signal = AddGroup(bar, word);
    AddPicture(signal, std::move(sign), {{-150, 0}, {170, 170}});
    AddHeading(signal, std::move(word), {{70, 0}, {280, 100}}, 96);
    return signal;
}

Label& AddLevelDisc(SceneObject& bar, const Box2& end, float x) {
    // The disc is 110 wide and centred 70 beyond an end of the bar, which leaves 70 - 55 = 15
    // units between them.
    Image& disc = AddPanel(bar, {{x, 0}, {110, 110}, end}, Palette::Cream, FullyRound);
    return AddText(disc.Object(), "", Spot::Fill({14, 14}), 60);
}

void AddRedGreenLight(SceneObject& panel) {
    const ImageStyle pill{.cornerRadius = FullyRound, .borderWidth = 8, .borderColor = Palette::Ink};
    SceneObject& display = AddGroup(panel, "RedGreenLight");
    Image& track = AddImage(display, {{0, -270}, {700, 124}, Anchor::Top}, {}, pill);
    // Only the track starts hidden; the players-left badge is a child of display and so is not
    // hidden with it.
    SceneObject& bar = track.Object().SetActive(false);
    // Braced initialisers run in order, so the fill is created before the signs and lies behind
    // them. Its inset of 8 equals the track's border width, which keeps the border uncovered.
    const UIRedGreenLightValues values{
        // The phase to come shows only dimly behind the one that counts.
        ._redGreenLightFill = AddImage(
            AddImage(bar, Spot::Fill({8, 8}), Palette::Ink.WithAlpha(0.72f), {.cornerRadius = FullyRound}).Object(),
            Spot::Fill(), {}, {.cornerRadius = FullyRound}),
        ._bg = track,
        ._greenColor = Palette::Go,
        ._redColor = Palette::Stop,
        ._uiRedObject = AddSignal(bar, Icons::StopSign(), "STOP"),
        ._uiGreenObject = AddSignal(bar, Icons::GoSign(), "GO"),
        ._txtCurrentLevel = AddLevelDisc(bar, Anchor::Left, -70),
        ._txtNextLevel = AddLevelDisc(bar, Anchor::Right, 70),
        ._txtPlayersLeft = AddBadge(display, "", {{0, -100}, {250, 96}, Anchor::Top}, Icons::RunnerHead()),
    };
    display.Add<UIRedGreenLight>(values);
}

} // namespace

void AddLoadingPanel(const NavigationRig& rig) {
    SceneObject& panel = rig.AddScreen<LoadingPanel>(GameContentTypes::LoadingPanel).Object();
    AddBackdrop(panel, Palette::Sky);
    AddPicture(panel, Icons::Sunburst(), {{0, 100}, {1100, 1100}}, Colors::White.WithAlpha(0.5f));
    AddPicture(panel, Icons::HappyFace(), {{0, 100}, {460, 460}});
    AddHeading(panel, "STANDSTILL", {{0, 620}, {980, 220}}, 170, Palette::Sunflower);
    KeepTurning(AddPicture(panel, Icons::Spinner(), {{0, -520}, {150, 150}}).Object(), 1);
}

void AddInGamePanel(const NavigationRig& rig, const SlotTemplate& addSlots) {
    auto& panel = rig.AddScreen<InGamePanel>(GameContentTypes::InGamePanel);
    InGamePanelSlots slots{.CoffinUI = AddGroup(panel.Object(), "CoffinUI")};
    addSlots(panel.Object(), slots);
    AddRedGreenLight(panel.Object());
    Wire(panel,
         InGamePanelValues{AddBadge(panel.Object(), "", {{185, -100}, {290, 96}, Anchor::TopLeft}, {}, Palette::Violet),
                           slots});
}

Button& DressOffer(OfferPanel& panel, const OfferLook& look) {
    SceneObject& screen = panel.Object();
    AddBackdrop(screen);
    KeepTurning(
        AddPicture(screen, Icons::Sunburst(), {{0, 230}, {1000, 1000}}, Palette::Sunflower.WithAlpha(0.75f)).Object(),
        14);
    AddPicture(screen, look.picture, {{0, 230}, {480, 480}});
    AddHeading(screen, look.title, {{0, 760}, {960, 300}}, 140);
    AddText(screen, look.explanation, {{0, -190}, {860, 150}}, 58, Palette::Cream);

    Button& watch = AddButton(screen, look.watchCaption, {{0, -440}, {720, 200}}, Palette::Sunflower, Icons::Video());
    Button& decline = AddTextButton(screen, "No thanks", {{0, -680}, {520, 140}});
    watch.Object().SetName(WatchButtonName);
    decline.Object().SetName(DeclineButtonName);
    watch.Clicked.Add(&panel, &OfferPanel::PressRewardedButton);
    decline.Clicked.Add(&panel, &OfferPanel::NoThanksButton);
    // It sits on the panel's own object because PressRewardedButton looks for it there, and is
    // given the button, which is on a different object.
    screen.Add<RewardedButtonBehaviour>(RewardedButtonValues{watch, look.reason});
    return decline;
}

void AddSecondChancePanel(const NavigationRig& rig) {
    DressOffer(
        rig.AddScreen<SecondChancePanel>(GameContentTypes::SecondChancePanel),
        {"SECOND\nCHANCE", Icons::Heart(), "Watch a short video to have another go.", "TRY AGAIN", "SecondChance"});
}

void AddChooseSidePanel(const NavigationRig& rig) {
    using namespace Minigames::ChooseSide::Scripts;
    auto& panel = rig.AddScreen<ChooseSidePanel>(GameContentTypes::ChooseSidePanel);
    SceneObject& screen = panel.Object();
    AddHeading(screen, "CHOOSE\nYOUR SIDE", {{0, -330}, {960, 320}, Anchor::Top}, 140);
    SceneObject& buttons = AddGroup(screen, "ChooseButtons");
    Button& free = AddButton(buttons, "PLAYER", {{-262, 420}, {480, 180}, Anchor::Bottom}, Palette::Sunflower);
    Button& guard =
        AddButton(buttons, "GUARD", {{262, 420}, {480, 180}, Anchor::Bottom}, Palette::Violet, Icons::Video());
    // The names follow the roles, not the captions: PLAYER needs no video and counts as declining,
    // GUARD is the one with a video.
    free.Object().SetName(DeclineButtonName);
    guard.Object().SetName(WatchButtonName);
    free.Clicked.Add(&panel, &ChooseSidePanel::VictimButtonClick);
    guard.Clicked.Add(&panel, &ChooseSidePanel::UnlockButtonClicked);
    // No button is given, so OnCreate takes the one on the guard object itself.
    auto& rewarded = guard.Object().Add<RewardedButtonBehaviour>(RewardedButtonValues{._reason = "GuardSide"});
    Wire(panel, ChooseSidePanelValues{buttons, guard.Object(), free.Object(), rewarded});
}

void AddCrossfade(SceneObject& root) {
    Image& cover = AddBackdrop(AddCanvas(root, "Crossfade", SortingOrder::Crossfade), Palette::Sky);
    cover.Object().Add<CrossfadeBehaviour>(CrossfadeValues{.CrossfadeIn = 0.12f, .CrossfadeOut = 0.45f});
}

void AddIris(SceneObject& root) {
    // The open hole must clear the corners of the screen.
    constexpr float HoleScale = 1.3f;
    SceneObject& canvas = AddCanvas(root, "Iris", SortingOrder::Iris);
    // Only the shutter starts inactive. The manager sits on the canvas above it, so it can be
    // enabled and size the hole while the shutter is hidden.
    SceneObject& iris = AddGroup(canvas, "Shutter").SetActive(false);
    // The hole gets its size from the manager: 2000, which the scale makes 2600 across. It must
    // lie under the shutter, whose cut-out image spares the mask among its children.
    UiRect& hole = AddRect(iris, "Hole", {});
    hole.Object().SetLocalScale(HoleScale).Add<Mask>(FullyRound);
    canvas.Add<VictimTransitionMaskManager>(IrisValues{iris, hole, iris.Add<CutOutMaskUI>(Palette::Ink)});
}

void AddConfetti(SceneObject& camera) {
    SceneObject& confetti = camera.AddChild("Confetti", {.at = {0, 0, 7}});
    const auto addCannon = [&](Vec3 at, float lean) -> Ref<ParticleSystem> {
        ParticleSettings shot = Effects::Confetti();
        // In the camera's own space and over everything, whatever the size of the level and the way it is seen.
        shot.isLocal = shot.material.isAlwaysOnTop = true;
        shot.material.blend = Blend::Alpha;
        shot.material.shading = Shading::Unlit;
        shot.direction = {lean, 1, 0};
        shot.burst = 60;
        return AddEffect(confetti, shot, {.at = at});
    };
    // The outer cannons lean 0.3 sideways per unit of height, so from x = -2 and x = 2 their
    // centre lines meet after 2 / 0.3 = 6.7 units, gravity aside. The third shoots straight up
    // between them.
    confetti.Add<ConfettiBehaviour>(ConfettiValues{{
        {{addCannon({-2, -3.5f, 0}, 0.3f), addCannon({2, -3.5f, 0}, -0.3f)}},
        {{addCannon({0, -2.5f, 0}, 0)}, 0.3f},
    }});
}

} // namespace Game
