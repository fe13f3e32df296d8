#pragma once

#include "app/settings.hpp"
#include "engine/application.hpp"

namespace App {

/// All that `Application::Launch` needs to start the game: the load-time hooks and the one scene. Registers the levels.
Engine::LaunchPlan MakeLaunchPlan(const Settings& settings, std::filesystem::path dataFolder, std::uint64_t seed);

} // namespace App
