#include "playtest/headless_game.hpp"

#include "app/boot_scene.hpp"
#include "engine/platform/preferences.hpp"

#include <cstdlib>
#include <system_error>

#include <nlohmann/json.hpp>

using namespace Engine;

namespace Playtest {

std::filesystem::path MakeTemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "standstill-XXXXXX";
    if (!mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), "Cannot make a data folder");
    return name;
}

HeadlessGame::HeadlessGame(const Setup& setup)
    : _dataFolder(setup.dataFolder.empty() ? MakeTemporaryFolder() : setup.dataFolder),
      _isTemporary(setup.dataFolder.empty()) {
    if (!_isTemporary) {
        // Dates stored by one run are read by the next, so the clock starts where the world's stands.
        SetUtcNow(std::chrono::system_clock::now());
    }
    if (setup.reachesLoopback)
        UseLoopbackNetwork(setup.patience);
    LaunchPlan plan = App::MakeLaunchPlan(App::Settings::Load(setup.settingsFile), _dataFolder, setup.seed);
    if (!setup.onlyLevel.empty()) {
        // As if the operator had sent it, and it had been cached.
        const nlohmann::json settings{{"sequentialGameOrder", setup.onlyLevel}, {"isChooseSideEnabled", false}};
        plan.beforeScene.insert(plan.beforeScene.begin(),
                                {Owner::Process(), [settings] { Preferences::SetText("settings", settings.dump()); }});
    }
    Application::Launch(plan);
}

HeadlessGame::~HeadlessGame() {
    Application::Shutdown();
    if (!_isTemporary)
        return;
    std::error_code ignored;
    std::filesystem::remove_all(_dataFolder, ignored);
}

} // namespace Playtest
