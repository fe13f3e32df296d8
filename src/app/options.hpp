#pragma once

#include "engine/math/math.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace App {

/// The command line, with the defaults filled in.
struct Options {
    std::filesystem::path dataFolder;
    /// Empty when the shipped settings stand.
    std::filesystem::path settingsFile;
    std::optional<glm::ivec2> windowSize;
    std::uint64_t seed = 0;
    bool isVerbose = false;

    /// Gives nothing when it has printed the help or the version instead. Throws on a bad option.
    static std::optional<Options> Parse(int argumentCount, const char* const* arguments);
};

} // namespace App
