#pragma once

#include "engine/scene/event.hpp"

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

/// Where the stand-ins put what a real SDK would send to its vendor: one JSON object a line, in the data folder.
namespace Sdk::Journal {

inline constexpr const char* FileName = "events.jsonl";
/// A file that would outgrow this keeps only its newer half.
inline constexpr std::uintmax_t MaxBytes = 512 * 1024;

struct Entry {
    std::string service;
    std::string event;
    /// An object, or null when there are none.
    nlohmann::ordered_json parameters;
};

/// Raised for every entry, also when there is no file to write it to.
inline Engine::Event<const Entry&> Recorded;

/// Writes nothing without a data folder. Trouble with the disk is one warning, and the game goes on.
void Record(const Entry& entry);

} // namespace Sdk::Journal
