/*
 * Formats each entry as one line of JSON and appends it to a file whose size is capped by dropping
 * the oldest lines. `Record` tells the listeners first, then `Append` either extends the file or
 * swaps in a shorter copy.
 */
#include "sdk/journal/journal.hpp"

#include "engine/application.hpp"
#include "engine/scene/per_run.hpp"

#include <fstream>

namespace Sdk::Journal {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::uintmax_t KeptBytes = MaxBytes / 2;

std::string LineOf(const Entry& entry) {
    const Json object{{"service", entry.service},
                      {"event", entry.event},
                      {"parameters", entry.parameters.is_null() ? Json::object() : entry.parameters}};
    // Invalid UTF-8 is replaced rather than thrown on, and line breaks inside strings are escaped,
    // so an entry stays on one line.
    return object.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

/// The whole lines among the file's last `KeptBytes`.
std::string NewerLines(const std::filesystem::path& file) {
    std::ifstream stream{file};
    stream.seekg(-static_cast<std::streamoff>(KeptBytes), std::ios::end);
    // The seek may land inside a line, so everything up to the first line break is dropped.
    stream.ignore(KeptBytes, '\n');
    return {std::istreambuf_iterator<char>{stream}, {}};
}

bool Append(const std::filesystem::path& file, const std::string& line) {
    std::error_code isMissing;
    const std::uintmax_t size = file_size(file, isMissing);
    // The error is tested first because a failed `file_size` returns the largest value, and the
    // sum would wrap.
    if (isMissing || size + line.size() <= MaxBytes)
        return static_cast<bool>(std::ofstream{file, std::ios::app} << line << std::flush);
    // The shorter file takes the place of the full one whole, so a kill at any moment leaves one or the other.
    std::filesystem::path shorter = file;
    shorter += ".new";
    if (!(std::ofstream{shorter, std::ios::trunc} << NewerLines(file) << line << std::flush))
        return false;
    std::error_code failure;
    std::filesystem::rename(shorter, file, failure);
    return !failure;
}

} // namespace

void Record(const Entry& entry) {
    Recorded.Raise(entry);
    const std::filesystem::path& folder = Engine::Application::DataFolder();
    if (folder.empty())
        return;
    const std::string line = LineOf(entry);
    // A longer line could push the rewritten file past `MaxBytes`: 256 KiB are kept, which leaves
    // 256 KiB for the line.
    if (line.size() > MaxBytes - KeptBytes)
        return Engine::Log::Warning("An event is too large for the journal");
    // Once a run.
    static Engine::PerRun<bool> hasWarned;
    if (!Append(folder / FileName, line) && !std::exchange(*hasWarned, true))
        Engine::Log::Warning("Events cannot be written to " + (folder / FileName).string());
}

} // namespace Sdk::Journal
