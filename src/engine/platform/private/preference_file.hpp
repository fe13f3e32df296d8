#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

#include <sqlite3.h>

namespace Engine {

using PreferenceValue = std::variant<std::int64_t, double, std::string>;
using PreferenceEntries = std::map<std::string, PreferenceValue, std::less<>>;
using PreferenceKeys = std::set<std::string>;

/// The database behind the preferences. Every operation throws `std::runtime_error` when it fails.
class PreferenceFile {
public:
    /// The fault is in the file's content, not in the disk.
    struct Damaged : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    enum class Access { ReadWrite, ReadOnly };

    explicit PreferenceFile(const std::filesystem::path& path, Access access = Access::ReadWrite);

    PreferenceEntries Read();
    /// Stores the entries with these keys, and deletes the keys that have none: all of it, or nothing.
    void Write(const PreferenceEntries& entries, const PreferenceKeys& keys);

    /// Renames a closed file, with its journals, to a name that is still free, and returns that.
    static std::filesystem::path MoveAside(const std::filesystem::path& path);

private:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    void CheckIntegrity();
    void WriteRow(const std::string& key, const PreferenceValue* value);
    Statement Prepare(const char* sql);
    /// Returns whether there is a row to read.
    bool Step(const Statement& statement);
    void Execute(const char* sql);
    void Check(int result) const;

    std::filesystem::path _path;
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> _database{nullptr, &sqlite3_close};
};

} // namespace Engine
