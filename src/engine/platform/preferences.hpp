#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

/// The values that outlast the process. Reads come from memory; the writes of a frame are stored together at its end,
/// so a kill at any moment leaves a state that some frame ended with.
namespace Engine::Preferences {

enum class Kind { Missing, Int, Float, Text };

bool HasKey(std::string_view key);
Kind KindOf(std::string_view key);

// An entry that is missing, is of another kind or does not fit the type reads as the fallback.

int GetInt(std::string_view key, int fallback = 0);
std::int64_t GetInt64(std::string_view key, std::int64_t fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetText(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, std::int64_t value);
void SetFloat(std::string_view key, float value);
void SetText(std::string_view key, std::string_view value);

void Delete(std::string_view key);
void DeleteAll();

// For `Application`.

/// An empty path keeps everything in memory. Throws only if another process has the folder open: any other trouble
/// with the disk is a warning, and the game goes on.
void Open(const std::filesystem::path& folder);
void Commit();
/// Commits and lets go of the folder.
void Close();

} // namespace Engine::Preferences
