#pragma once

#include "app/boot_scene.hpp"
#include "engine/platform/preferences.hpp"

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

/// The shipped game whose road is this one level, again and again, with no side choice. For the tests that link the
/// app.
inline Engine::LaunchPlan OneLevelRoad(const std::filesystem::path& folder, const std::string& level) {
    Engine::LaunchPlan plan = App::MakeLaunchPlan(App::Settings::Load(), folder, 1);
    const nlohmann::json settings{{"sequentialGameOrder", level}, {"isChooseSideEnabled", false}};
    plan.beforeScene.insert(plan.beforeScene.begin(), {Engine::Owner::Process(), [settings] {
                                                           Engine::Preferences::SetText("settings", settings.dump());
                                                       }});
    return plan;
}
