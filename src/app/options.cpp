/*
 * Turns the command line into a filled-in Options value, or into nothing when the user only asked
 * for help or the version. Each option's callback writes straight into the Options being built,
 * and bad values are thrown from inside the parse, so that they come out in the same form as the
 * parser's own errors.
 */
#include "app/options.hpp"

#include "app/settings.hpp"

#include <charconv>
#include <cstdlib>
#include <random>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace App {
namespace {

constexpr int ShortestWindowSide = 64;
constexpr int LongestWindowSide = 8192;

// Accepts the text only if the number uses up all of it: "12" passes, while "12px", an empty text
// and a value too large for the type give nothing. For an unsigned type, "-1" gives nothing too.
template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional{number} : std::nullopt;
}

// For "800x600" the cross is at 3, which leaves "800" and "600". Without a cross, `npos + 1` wraps
// to 0, so both calls to `substr` stay in range, and the check on `npos` refuses the text.
glm::ivec2 ParseWindowSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    const glm::ivec2 size{ParseWhole<int>(text.substr(0, cross)).value_or(0),
                          ParseWhole<int>(text.substr(cross + 1)).value_or(0)};
    // A side that failed to parse is 0, below the least allowed, so this one test catches it too.
    // "800x32" clamps to 800 by 64, differs, and is refused.
    if (cross == text.npos || size != glm::clamp(size, ShortestWindowSide, LongestWindowSide))
        throw CLI::ValidationError(
            "--window", fmt::format("expected WxH, each from {} to {}", ShortestWindowSide, LongestWindowSide));
    return size;
}

std::uint64_t ParseSeed(std::string_view text) {
    if (const auto seed = ParseWhole<std::uint64_t>(text))
        return *seed;
    throw CLI::ValidationError("--seed", "expected a whole number, 0 or more");
}

std::filesystem::path DefaultDataFolder() {
    // A relative or empty value is passed over in favour of HOME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return std::filesystem::path{data} / "standstill";
    if (const char* home = std::getenv("HOME"); home && home[0])
        return std::filesystem::path{home} / ".local/share/standstill";
    throw std::runtime_error("There is no home folder to save progress in: give --data-dir");
}

// The callbacks keep references to `options`, so it must stay alive and in place until the parse
// is over.
void Declare(CLI::App& parser, Options& options) {
    const auto add = [&](const char* name, const char* valueName, const char* help, auto take) {
        parser.add_option_function<std::string>(name, take, help)->option_text(valueName);
    };
    add("--data-dir", "DIR", "Where progress is saved (default: $XDG_DATA_HOME/standstill)",
        [&](const std::string& text) { options.dataFolder = text; });
    add("--config", "FILE", "A JSON file whose keys override those of config/deployment.json",
        [&](const std::string& text) { options.settingsFile = text; });
    add("--window", "WxH", "The window's size in pixels (default: fits the display)",
        [&](const std::string& text) { options.windowSize = ParseWindowSize(text); });
    add("--seed", "N", "Seeds the random numbers (default: different each time)",
        [&](const std::string& text) { options.seed = ParseSeed(text); });
    parser.add_flag("--verbose", options.isVerbose, "Print the log on standard error");
    parser.set_version_flag("--version", "Standstill " STANDSTILL_VERSION);
    parser.footer(fmt::format("The tracker's secret comes from {}, and the attribution SDK's key\nfrom {}, never "
                              "from a file: see \"Settings\" in README.md.",
                              TrackerSecretVariable, AttributionKeyVariable));
}

} // namespace

std::optional<Options> Options::Parse(int argumentCount, const char* const* arguments) {
    // The random seed is only a default, which --seed overwrites.
    Options options{.seed = std::random_device{}()};
    CLI::App parser{"Standstill: an endless road of short levels.", "standstill"};
    Declare(parser, options);
    try {
        parser.parse(argumentCount, arguments);
    } catch (const CLI::Success& request) {
        // Prints the requested text. This handler must stay ahead of the next one, because Success
        // is itself a kind of ParseError.
        parser.exit(request);
        return std::nullopt;
    } catch (const CLI::ParseError& fault) {
        throw std::runtime_error(fmt::format("{} (see --help)", fault.what()));
    }
    // Worked out only after the parse, so a machine without a home folder can still run with
    // --data-dir.
    if (options.dataFolder.empty())
        options.dataFolder = DefaultDataFolder();
    return options;
}

} // namespace App
