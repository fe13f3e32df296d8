#pragma once

#include "engine/platform/headless_host.hpp"

#include <filesystem>

namespace Playtest {

/// The real game as it is shipped, on a hand-stepped clock, with a temporary data folder and no network.
class HeadlessGame : public Engine::HeadlessHost {
public:
    /// With a level key, the road consists of that level alone, and has no side choices.
    HeadlessGame(std::uint64_t seed, const std::string& onlyLevel);
    ~HeadlessGame() override;

private:
    std::filesystem::path _dataFolder;
};

} // namespace Playtest
