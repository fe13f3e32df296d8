#pragma once

#include "engine/scene/event.hpp"
#include "engine/scene/scene.hpp"

#include <cstdint>
#include <filesystem>

namespace Engine {

struct LaunchPlan {
    std::string identifier;
    std::string version;
    /// Where everything that outlasts the process is kept; empty keeps it in memory.
    std::filesystem::path dataFolder;
    std::uint64_t seed = 0;

    /// Load-time hooks, run before the scene's objects exist and after their creation and enable hooks have run.
    std::vector<Action> beforeScene;
    Template scene;
    std::vector<Action> afterScene;
};

/// The life of the program, and the order of a frame.
namespace Application {

/// Throws if another copy of the game is using the data folder.
void Launch(const LaunchPlan& plan);
/// Runs one frame; while the application is paused, only input, `Ticked` and drawing.
void Tick();
/// Sends the quit notification, destroys the scene, stores what is unsaved and drops what lasts one run (`PerRun`).
void Shutdown();

const std::string& Identifier();
const std::string& Version();
const std::filesystem::path& DataFolder();

/// Asks whoever runs the frames to stop after this one.
void Quit();
bool IsQuitRequested();

/// Minimised or covered.
bool IsPaused();
bool IsMinimised();
bool HasFocus();
void SetMinimised(bool isMinimised);
void SetFocus(bool hasFocus);
/// Something that is not the game, such as a full-screen ad, has taken the screen. As on a phone, the application
/// loses focus and is paused, from the end of the current frame on.
void SetCovered(bool isCovered);

/// Raised at every tick, paused or not, with the real seconds since the last: the clock of what stands outside the
/// game.
inline Event<float> Ticked;

} // namespace Application
} // namespace Engine
