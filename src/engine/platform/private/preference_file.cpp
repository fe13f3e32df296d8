/*
 * Keeps the preferences as rows of one SQLite table. Calls that return a result code pass it to
 * Check, which sorts failures into damaged content and everything else. Statements come from
 * Prepare, advance through Step and finalise themselves. The constructor must finish before rows
 * are touched, because for a writable file it tests the content and creates the table.
 */
#include "engine/platform/private/preference_file.hpp"

#include <fmt/format.h>

namespace Engine {
namespace {

std::string TextOf(sqlite3_stmt* row, int column) {
    // The text is fetched before its length, which SQLite gives for the converted value. A NULL
    // column becomes an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string{};
}

int Bind(sqlite3_stmt* statement, int index, std::int64_t value) {
    return sqlite3_bind_int64(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, double value) {
    return sqlite3_bind_double(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, const std::string& value) {
    // SQLITE_STATIC makes SQLite keep the pointer without copying, so the string must outlive the
    // statement's last step.
    return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

/// Opened by this address, a database is read without any file being made beside it.
std::string ImmutableUri(const std::filesystem::path& path) {
    std::string uri = "file:";
    // Each byte is escaped, so a '?' or '#' in a path cannot end it early: "/a" becomes "%2F%61".
    for (const unsigned char byte : path.string())
        uri += fmt::format("%{:02X}", byte);
    return uri + "?immutable=1";
}

} // namespace

PreferenceFile::PreferenceFile(const std::filesystem::path& path, Access access) : _path(absolute(path)) {
    const bool isReadOnly = access == Access::ReadOnly;
    const std::string name = isReadOnly ? ImmutableUri(_path) : _path.string();
    const int flags = isReadOnly ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &database, flags, nullptr);
    // SQLite usually hands out a handle even when opening fails. It is owned before the check,
    // which reads the message from it and may throw.
    _database.reset(database);
    Check(result);
    // A read-only file is neither checked nor given a table, so without one Read throws Damaged.
    if (isReadOnly)
        return;

    // Closing must not fold the log into a file that has turned out to be damaged.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    CheckIntegrity();
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    // With a write-ahead log a commit is atomic without making the frame wait for the disk.
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
}

PreferenceEntries PreferenceFile::Read() {
    PreferenceEntries entries;
    const Statement rows = Prepare("SELECT key, value FROM prefs");
    while (Step(rows)) {
        const std::string key = TextOf(rows.get(), 0);
        const int type = sqlite3_column_type(rows.get(), 1);
        // Blobs and NULLs match no branch and are left out of the result.
        if (type == SQLITE_INTEGER)
            entries[key] = std::int64_t{sqlite3_column_int64(rows.get(), 1)};
        else if (type == SQLITE_FLOAT)
            entries[key] = sqlite3_column_double(rows.get(), 1);
        else if (type == SQLITE_TEXT)
            entries[key] = TextOf(rows.get(), 1);
    }
    return entries;
}

void PreferenceFile::Write(const PreferenceEntries& entries, const PreferenceKeys& keys) {
    // IMMEDIATE takes the write lock at once, so a competing writer makes this fail before any row
    // has changed.
    Execute("BEGIN IMMEDIATE");
    try {
        for (const std::string& key : keys) {
            const auto entry = entries.find(key);
            // With keys {a, b} and an entry for a alone, a is replaced and b is deleted.
            WriteRow(key, entry == entries.end() ? nullptr : &entry->second);
        }
        Execute("COMMIT");
    } catch (...) {
        // Calls SQLite directly, because a throw from Execute would hide the error being passed
        // on.
        sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::filesystem::path PreferenceFile::MoveAside(const std::filesystem::path& path) {
    std::string kept;
    // The first pass always runs, as kept is still empty: "prefs" becomes "prefs.damaged-1", or
    // "-2" if that exists.
    for (int number = 1; kept.empty() || std::filesystem::exists(kept); ++number)
        kept = fmt::format("{}.damaged-{}", path.string(), number);
    // Journals keep their suffixes, by which SQLite finds them. The database goes last, so a
    // failed journal rename leaves it under its old name.
    for (const char* suffix : {"-wal", "-shm", "-journal", ""}) {
        if (std::filesystem::exists(path.string() + suffix))
            std::filesystem::rename(path.string() + suffix, kept + suffix);
    }
    return kept;
}

void PreferenceFile::CheckIntegrity() {
    const Statement verdict = Prepare("PRAGMA integrity_check(1)");
    if (!Step(verdict) || TextOf(verdict.get(), 0) != "ok")
        throw Damaged{"it fails the integrity check"};
}

void PreferenceFile::WriteRow(const std::string& key, const PreferenceValue* value) {
    const Statement statement =
        Prepare(value ? "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)" : "DELETE FROM prefs WHERE key = ?");
    Check(Bind(statement.get(), 1, key));
    // The DELETE has a single parameter, so a second one is bound only for a value.
    if (value)
        Check(std::visit([&](const auto& held) { return Bind(statement.get(), 2, held); }, *value));
    Step(statement);
}

PreferenceFile::Statement PreferenceFile::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_database.get(), sql, -1, &statement, nullptr));
    return {statement, &sqlite3_finalize};
}

bool PreferenceFile::Step(const Statement& statement) {
    const int result = sqlite3_step(statement.get());
    Check(result);
    return result == SQLITE_ROW;
}

void PreferenceFile::Execute(const char* sql) {
    Check(sqlite3_exec(_database.get(), sql, nullptr, nullptr, nullptr));
}

void PreferenceFile::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE)
        return;
    const char* reason = sqlite3_errmsg(_database.get());
    // The statements are fixed, so a plain error means that the table is not the one they were written for.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR)
        throw Damaged{reason};
    throw std::runtime_error(fmt::format("{}: {}", _path.string(), reason));
}

} // namespace Engine
