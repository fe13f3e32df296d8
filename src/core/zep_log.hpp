#pragma once

#include <string>
#include <string_view>

namespace ZephyrLog {

enum class DebugLevels { None = 0, Debug = 5, Info = 10, Warning = 20, Exception = 30, Error = 40, Special = 50 };

/// A component's own logger. A line is written only while `IsDebugModeOn`, and only if it is at least as grave as
/// `DebugLevel`.
class ZepLog {
public:
    /// The one switch of all loggers.
    static inline bool IsDebugModeOn = false;

    ZepLog(std::string componentName, DebugLevels debugLevel);

    DebugLevels DebugLevel;

    /// The name as it begins a line: "[Name] ", or nothing for an empty name.
    std::string ComponentName() const;
    void SetComponentName(std::string name) { _componentName = std::move(name); }

    void Debug(std::string_view log, std::string_view prefix = {}) const { Write(log, DebugLevels::Debug, prefix); }
    void Info(std::string_view log, std::string_view prefix = {}) const { Write(log, DebugLevels::Info, prefix); }
    void Warning(std::string_view log, std::string_view prefix = {}) const { Write(log, DebugLevels::Warning, prefix); }
    void Error(std::string_view log, std::string_view prefix = {}) const { Write(log, DebugLevels::Error, prefix); }

private:
    void Write(std::string_view text, DebugLevels level, std::string_view prefix) const;

    std::string _componentName;
};

/// A flag as log lines and reports spell it.
constexpr const char* TrueOrFalse(bool flag) {
    return flag ? "True" : "False";
}

} // namespace ZephyrLog
