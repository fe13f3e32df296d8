#pragma once

#include "engine/platform/headless_host.hpp"

#include <filesystem>

namespace Playtest {

/// A new, empty folder of the system's temporary ones, for a game's data; whoever makes it removes it.
std::filesystem::path MakeTemporaryFolder();

/// The real game as it is shipped, on a hand-stepped clock.
class HeadlessGame : public Engine::HeadlessHost {
public:
    struct Setup {
        std::uint64_t seed = 1;
        /// With a level key, the road consists of that level alone, and has no side choices.
        std::string onlyLevel;
        /// Laid over the shipped settings, as the program's own option does; empty keeps them as shipped.
        std::filesystem::path settingsFile;
        /// Otherwise there is no network: every request fails at once, as the shipped game's do with no tracker.
        bool reachesLoopback = false;
        /// How long a request on the loopback waits for its reply.
        Duration patience{20};
        /// Kept after the game. Empty for a temporary folder, which goes with the game.
        std::filesystem::path dataFolder;
    };

    explicit HeadlessGame(const Setup& setup);
    HeadlessGame(std::uint64_t seed, const std::string& onlyLevel)
        : HeadlessGame(Setup{.seed = seed, .onlyLevel = onlyLevel}) {}
    ~HeadlessGame() override;

private:
    std::filesystem::path _dataFolder;
    bool _isTemporary;
};

} // namespace Playtest
