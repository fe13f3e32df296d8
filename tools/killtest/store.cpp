/*
 * Reads the game's SQLite store into a map of texts and reports SQLite's failures as a fault text.
 * ReadStore opens the file read-only, checks its integrity if asked, looks for the table and then
 * reads it whole, returning at the first fault. It relies on Query to keep a query that failed
 * apart from one that found no rows.
 */
#include "killtest/store.hpp"

#include <charconv>
#include <memory>
#include <vector>

#include <sqlite3.h>

namespace Killtest {
namespace {

constexpr auto StoreName = "prefs.sqlite3";
/// The game holds its write lock for a commit; a reader in the write-ahead mode rarely waits even that.
constexpr int BusyMilliseconds = 2000;

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

std::string TextOf(sqlite3_stmt* row, int column) {
    // The text is asked for before its size, as fetching it may convert the value and change the
    // size. NULL becomes an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string{};
}

/// Runs the query and gives its rows' first two columns.
std::optional<std::vector<std::pair<std::string, std::string>>> Query(sqlite3* database, const char* sql) {
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(database, sql, -1, &prepared, nullptr) != SQLITE_OK)
        return std::nullopt;
    const Statement statement{prepared, &sqlite3_finalize};
    std::vector<std::pair<std::string, std::string>> rows;
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW)
        rows.emplace_back(TextOf(prepared, 0), TextOf(prepared, 1));
    // Rows read before an error are dropped, so that part of a table cannot pass for the whole.
    return result == SQLITE_DONE ? std::optional{rows} : std::nullopt;
}

} // namespace

StoreReading ReadStore(const std::filesystem::path& folder, bool isChecked) {
    const std::filesystem::path path = folder / StoreName;
    if (!exists(path))
        return {.fault = NoStore};
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
    // SQLite can hand out a connection even when opening fails, so it is owned before the result
    // is looked at.
    const Database database{opened, &sqlite3_close};
    if (result != SQLITE_OK)
        return {.fault = std::string{"it cannot be opened: "} + sqlite3_errstr(result)};
    sqlite3_busy_timeout(opened, BusyMilliseconds);
    // This takes the connection's latest message, so call it before another query can replace
    // that.
    const auto failure = [&] { return StoreReading{.fault = sqlite3_errmsg(opened)}; };
    if (isChecked) {
        const auto verdict = Query(opened, "PRAGMA integrity_check(1)");
        if (!verdict)
            return failure();
        if (verdict->empty() || verdict->front().first != "ok")
            return {.fault = "it fails the integrity check"};
    }
    // A game that was killed as it made the store may have left it without its table.
    const auto table = Query(opened, "SELECT name, type FROM sqlite_master WHERE name = 'prefs'");
    // Only a query that worked and found nothing means that there is no store; after a failed one,
    // the next query is left to tell what is wrong.
    if (table && table->empty())
        return {.fault = NoStore};
    const auto rows = Query(opened, "SELECT key, value FROM prefs");
    if (!rows)
        return failure();
    return {.entries = {rows->begin(), rows->end()}};
}

int CountDamagedStores(const std::filesystem::path& folder) {
    int count = 0;
    std::error_code ignored;
    // A folder that cannot be opened counts as 0. Whatever follows the prefix is accepted, as in
    // "prefs.sqlite3.damaged-2".
    for (const auto& file : std::filesystem::directory_iterator{folder, ignored})
        count += file.path().filename().string().starts_with(std::string{StoreName} + ".damaged");
    return count;
}

// The number has to fill the text: "12" and "-3" are read, while "", "+5", "12 " and values beyond
// 64 bits give nothing.
std::optional<std::int64_t> WholeNumber(std::string_view text) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional{number} : std::nullopt;
}

} // namespace Killtest
