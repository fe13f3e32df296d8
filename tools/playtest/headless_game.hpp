#pragma once

#include "engine/platform/headless_host.hpp"

#include <filesystem>

namespace Playtest {

/// Where the game keeps its data, and whom it talks to.
struct Surroundings {
    /// Kept after the game. Empty for a temporary folder, which goes with the game.
    std::filesystem::path dataFolder;
    /// A settings file laid over the shipped one. With one, the game reaches its tracker if that is on loopback;
    /// without one, it has no network.
    std::filesystem::path settingsFile;
};

/// The real game as it is shipped, on a hand-stepped clock.
class HeadlessGame : public Engine::HeadlessHost {
public:
    /// With a level key, the road consists of that level alone, and has no side choices.
    HeadlessGame(std::uint64_t seed, const std::string& onlyLevel, const Surroundings& surroundings = {});
    ~HeadlessGame() override;

private:
    std::filesystem::path _dataFolder;
    bool _isTemporary;
};

} // namespace Playtest
