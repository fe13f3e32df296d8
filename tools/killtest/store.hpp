#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace Killtest {

/// The values of a preference store, each as text.
using Entries = std::map<std::string, std::string>;

inline constexpr auto NoStore = "there is no store";

struct StoreReading {
    Entries entries;
    /// Empty when the store could be read and is sound.
    std::string fault;
};

/// Reads the game's store in `folder` without writing to it, beside a game that may be running. With `isChecked`,
/// the database's integrity is checked as well.
StoreReading ReadStore(const std::filesystem::path& folder, bool isChecked);
/// Files that the game has moved aside as damaged.
int CountDamagedStores(const std::filesystem::path& folder);

std::optional<std::int64_t> WholeNumber(std::string_view text);

} // namespace Killtest
