/*
 * Filters a component's messages by level, builds one line from name, prefix and text, and passes
 * it to the matching call of the engine's log.
 */
#include "core/zep_log.hpp"

#include "engine/log/log.hpp"

#include <stdexcept>

#include <fmt/format.h>

namespace ZephyrLog {

ZepLog::ZepLog(std::string componentName, DebugLevels debugLevel)
    : DebugLevel(debugLevel), _componentName(std::move(componentName)) {}

std::string ZepLog::ComponentName() const {
    return _componentName.empty() ? "" : fmt::format("[{}] ", _componentName);
}

void ZepLog::Write(std::string_view text, DebugLevels level, std::string_view prefix) const {
    // A logger at `Warning` (20) drops `Info` (10) and keeps `Error` (40). With the common switch
    // off, even errors are dropped.
    if (!IsDebugModeOn || DebugLevel > level)
        return;
    // The name "Stats" with the prefix "Load" gives "[Stats] [Load]: text"; without a prefix it is
    // "[Stats] : text".
    const std::string line =
        fmt::format("{}{}: {}", ComponentName(), prefix.empty() ? "" : fmt::format("[{}]", prefix), text);
    switch (level) {
    case DebugLevels::Debug:
        return Engine::Log::Warning("[DEBUG] " + line);
    case DebugLevels::Info:
        return Engine::Log::Info(line);
    case DebugLevels::Warning:
        return Engine::Log::Warning(line);
    case DebugLevels::Exception:
        return Engine::Log::Exception(std::runtime_error(line));
    case DebugLevels::Error:
    case DebugLevels::Special:
        return Engine::Log::Error(line);
    case DebugLevels::None:
        return;
    }
}

} // namespace ZephyrLog
