/*
 * Runs the program from command line to exit code. The options lead to the settings, the settings
 * to a launch plan, and the loop then ticks the application until something asks it to quit.
 * Failures travel as exceptions to `main`, which prints one line and reports failure.
 */
#include "app/boot_scene.hpp"
#include "app/options.hpp"
#include "app/settings.hpp"
#include "art/palette.hpp"
#include "core/zep_log.hpp"
#include "engine/application.hpp"
#include "engine/log/log.hpp"
#include "engine/platform/window_host.hpp"
#include "engine/text/fonts.hpp"
#include "services/gm/tracker.hpp"

#include <cstdlib>

#include <fmt/format.h>

using namespace Engine;

namespace {

/// Without its secret, a tracker refuses each handshake, and the game retries it without a word in the log.
void WarnOfAMissingSecret(const App::Settings& settings) {
    // The shipped tracker stays silent here, since `isTrackerNamed` is then false.
    if (settings.isTrackerNamed && settings.gameManager.secretKey.empty())
        Log::Warning(fmt::format("{} is not set, so the tracker at {} is sent an empty secret; if it refuses, the game "
                                 "asks again every {:g} s, and says nothing more",
                                 App::TrackerSecretVariable, settings.gameManager.trackerUrl,
                                 ZephyrGM::Tracker::RetryIntervalInSeconds));
}

void Play(const App::Options& options) {
    ZephyrLog::ZepLog::IsDebugModeOn = options.isVerbose;
    if (options.isVerbose)
        Log::SetQuietestPrinted(Log::Channel::Info);
    const App::Settings settings = App::Settings::Load(options.settingsFile);
    WarnOfAMissingSecret(settings);
    Fonts::Load();
    // Declared before the launch and held to the end of the function, so the window outlasts the
    // scene on both ways out of the loop.
    const auto host =
        OpenWindowHost({.title = "Standstill", .size = options.windowSize, .barColor = Art::Palette::Ink});

    Application::Launch(App::MakeLaunchPlan(settings, options.dataFolder, options.seed));
    try {
        while (!Application::IsQuitRequested())
            Application::Tick();
    } catch (...) {
        // The scene must not outlive its host.
        Application::Shutdown();
        // Passes the failure on to `main` once the scene is down.
        throw;
    }
    Application::Shutdown();
}

} // namespace

int main(int argumentCount, char** arguments) {
    try {
        // After a request for help or the version there are no options, so nothing is played and
        // the exit code is still success.
        if (const auto options = App::Options::Parse(argumentCount, arguments))
            Play(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "standstill: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
