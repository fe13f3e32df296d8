/*
 * Assembles the game's single boot scene and packs it into the plan that the application launches.
 * MakeLaunchPlan does its work in two stages: the ping target and the level templates are set at
 * once, while the scene is only described, by a closure that builds it when called. That closure
 * works down one root object: view, services, input, screens, then the two controllers. The
 * settings reach the services and decide on the debug tools.
 */
#include "app/boot_scene.hpp"

#include "app/level_catalogue.hpp"
#include "art/widgets.hpp"
#include "core/internet_connection_controller.hpp"
#include "game/debug/debug_options.hpp"
#include "game/debug/debug_template.hpp"
#include "game/flow/game_controller.hpp"
#include "game/flow/in_game_controller.hpp"
#include "game/input/haptic_controller.hpp"
#include "game/input/input_controller.hpp"
#include "game/tutorials/tutorials_template.hpp"
#include "game/ui/screens_template.hpp"
#include "services/ads/zep_ad_controller.hpp"
#include "services/analytics/zep_analytics_controller.hpp"
#include "services/attribution/zep_gm_apps_flyer_controller.hpp"
#include "services/gm/zep_gm_idfa_controller.hpp"
#include "services/rate_us/zep_rate_us_controller.hpp"
#include "services/screens/service_screens.hpp"
#include "services/social/zep_facebook_controller.hpp"

using namespace Game;

namespace App {
namespace {

void AddView(SceneObject& root) {
    SceneObject& rig = root.AddChild("CameraRig");
    SceneObject& camera = rig.AddChild("Main Camera");
    camera.Add<Camera>();
    camera.Add<CameraDirector>();
    AddConfetti(camera);
    rig.AddChild("Directional Light", {.turn = {50, -30, 0}}).SetTag("DirectionalLight").Add<Light>();
}

void AddServices(SceneObject& root, const Settings& settings) {
    ZephyrGames::AddGameManager(root, settings.gameManager);
    ZephyrAd::AddAds(root, {settings.adUnits});
    ZephyrAnalytics::AddAnalytics(root);
    ZephyrGMAppsFlyer::AddAttribution(root, {.DevToken = settings.attributionKey});
}

void AddInput(SceneObject& root) {
    SceneObject& canvas = Widgets::AddCanvas(root, "Input", SortingOrder::Input);
    // The backdrop is created first, as part of the argument, so the controller has its catcher
    // from the moment it is added. Its colour is clear, so it covers the canvas without hiding
    // what is drawn below.
    canvas.Add<InputController>(InputValues{._raycastCatcher = Widgets::AddBackdrop(canvas, Colors::Clear)});
    root.AddChild("Haptics").Add<HapticController>();
    AddTutorials(Widgets::AddCanvas(root, "Hints", SortingOrder::Hints));
}

void AddScreens(SceneObject& root) {
    // One rig is shared by every panel below, so it has to exist before them. The iris and the
    // crossfade hang from the root instead.
    const NavigationRig rig = BuildNavigationRig(root);
    AddLoadingPanel(rig);
    // AddMinigameDisplays is passed as a function, which lets the panel's builder take in the
    // displays of single levels without naming them here.
    AddInGamePanel(rig, AddMinigameDisplays);
    AddSecondChancePanel(rig);
    AddGameOverPanel(rig);
    AddChooseSidePanel(rig);
    AddMinigamePanels(rig);
    ZephyrTemplates::UI::AddServiceScreens(rig);
    AddIris(root);
    AddCrossfade(root);
}

void BuildBootScene(SceneObject& root, const Settings& settings) {
    root.SetName("Boot");
    AddView(root);
    AddServices(root, settings);
    AddInput(root);
    AddScreens(root);
    root.AddChild("InGameController").Add<InGameController>();
    root.AddChild("GameController").Add<GameController>();
    // Comes last, so the tools are added to a root that already has everything else.
    if (settings.debugPanel)
        AddDebugTools(root);
}

} // namespace

LaunchPlan MakeLaunchPlan(const Settings& settings, std::filesystem::path dataFolder, std::uint64_t seed) {
    ZephyrUtils::InternetConnectionController::PingTarget = settings.pingTarget;
    RegisterLevels();
    // The scene closure holds its own copy of the settings, because it may run after the caller's
    // reference has gone. That copy includes the tracker's secret and the attribution key.
    return {.identifier = settings.bundleIdentifier,
            .version = STANDSTILL_VERSION,
            .dataFolder = std::move(dataFolder),
            .seed = seed,
            .beforeScene = {&ZephyrTemplates::UI::InitializeServiceScreens},
            .scene = [settings](SceneObject& root) { BuildBootScene(root, settings); },
            .afterScene = {&DebugOptions::Register, &ZephyrGM::ZepGmIDFAController::Initialize,
                           &ZephyrRateUs::ZepRateUsController::Initialize,
                           &ZephyrFacebook::ZepFacebookController::Initialize}};
}

} // namespace App
