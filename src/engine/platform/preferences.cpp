/*
 * Keeps all values in a map in memory and brings the file up to date in `Commit`. Getters read the
 * map alone; setters and deletions change it and note the key as unsaved. `Open` takes the
 * folder's lock before it loads the file, and `Close` commits once more before it lets go of both.
 * Without a file, because the path was empty or the disk failed, `Commit` writes nothing and the
 * values last until `Close`.
 */
#include "engine/platform/preferences.hpp"

#include "engine/log/log.hpp"
#include "engine/platform/private/folder_lock.hpp"
#include "engine/platform/private/preference_file.hpp"

#include <optional>
#include <utility>

#include <fmt/format.h>

namespace Engine::Preferences {
namespace {

struct Store {
    PreferenceEntries entries;
    /// Set or deleted since the last commit that succeeded.
    PreferenceKeys unsaved;
    // Separate from `unsaved`, which still holds its keys after a failed commit while this is
    // already false.
    bool isCommitDue = false;
    // True from the first warning until a commit succeeds or the store is closed, so a lasting
    // failure is reported once.
    bool isFailing = false;
    // Declared before the file, so that on destruction the file closes while the lock is still
    // held.
    std::optional<FolderLock> lock;
    std::optional<PreferenceFile> file;
};

Store& TheStore() {
    static Store store;
    return store;
}

// Null both for a missing key and for a value of another kind. The pointer leads into the map, so
// it must not be kept across a change to the entry.
template <class T>
const T* Find(std::string_view key) {
    const PreferenceEntries& entries = TheStore().entries;
    const auto entry = entries.find(key);
    return entry == entries.end() ? nullptr : std::get_if<T>(&entry->second);
}

void MarkUnsaved(std::string_view key) {
    TheStore().unsaved.emplace(key);
    TheStore().isCommitDue = true;
}

void Set(std::string_view key, const PreferenceValue& value) {
    const auto [entry, isNew] = TheStore().entries.try_emplace(std::string{key}, value);
    // Storing an equal value again costs no write. The kind counts as well: an integer 1 replaced
    // by a float 1 is a change.
    if (isNew || std::exchange(entry->second, value) != value)
        MarkUnsaved(key);
}

void WarnOnce(const std::exception& failure) {
    if (!std::exchange(TheStore().isFailing, true))
        Log::Warning(fmt::format("Progress cannot be saved: {}", failure.what()));
}

void Load(const std::filesystem::path& path) {
    Store& store = TheStore();
    try {
        store.entries = store.file.emplace(path).Read();
    } catch (const PreferenceFile::Damaged& damage) {
        // Closed first, so that the damaged file is not still open here while it is moved.
        store.file.reset();
        const std::filesystem::path kept = PreferenceFile::MoveAside(path);
        Log::Warning(fmt::format("The saved progress is damaged ({}). It is kept as {}, and the game starts afresh",
                                 damage.what(), kept.string()));
        // `Read` threw before its result could be assigned, so the entries are still empty, as
        // `Close` left them.
        store.file.emplace(path);
    }
}

/// Whatever can be read of a file that cannot be opened for writing.
PreferenceEntries ReadWithoutWriting(const std::filesystem::path& path) {
    try {
        return PreferenceFile{path, PreferenceFile::Access::ReadOnly}.Read();
    } catch (const std::runtime_error&) {
        return {};
    }
}

} // namespace

bool HasKey(std::string_view key) {
    return TheStore().entries.contains(key);
}

Kind KindOf(std::string_view key) {
    if (Find<std::int64_t>(key))
        return Kind::Int;
    if (Find<double>(key))
        return Kind::Float;
    // Neither number kind matched, so a key that exists can only be text.
    return HasKey(key) ? Kind::Text : Kind::Missing;
}

int GetInt(std::string_view key, int fallback) {
    const std::int64_t value = GetInt64(key, fallback);
    // A stored 3000000000 does not fit a 32-bit `int` and gives the fallback, not a wrapped
    // number.
    return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
}

std::int64_t GetInt64(std::string_view key, std::int64_t fallback) {
    const auto* value = Find<std::int64_t>(key);
    return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const auto* value = Find<double>(key);
    return value ? static_cast<float>(*value) : fallback;
}

std::string GetText(std::string_view key, std::string_view fallback) {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string{fallback};
}

void SetInt(std::string_view key, std::int64_t value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    // A double holds every float exactly, so `GetFloat` returns the value that was set.
    Set(key, double{value});
}

void SetText(std::string_view key, std::string_view value) {
    Set(key, std::string{value});
}

void Delete(std::string_view key) {
    if (TheStore().entries.erase(std::string{key}) > 0)
        MarkUnsaved(key);
}

void DeleteAll() {
    for (const auto& [key, value] : std::exchange(TheStore().entries, {}))
        MarkUnsaved(key);
}

void Open(const std::filesystem::path& folder) {
    // Saves what the previous folder is still owed and clears the map, so values do not leak from
    // one folder into another.
    Close();
    if (folder.empty())
        return;
    Store& store = TheStore();
    // A folder that cannot be made shows up below, as a file that cannot be opened.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // Outside the `try`, so a failure to take the lock reaches the caller before the file is
    // touched.
    store.lock.emplace(folder);

    const std::filesystem::path path = folder / "prefs.sqlite3";
    try {
        Load(path);
    } catch (const std::runtime_error& failure) {
        WarnOnce(failure);
        // With no file, later commits return early: the game plays on with what could be read, and
        // changes stay in memory.
        store.file.reset();
        store.entries = ReadWithoutWriting(path);
    }
}

void Commit() {
    Store& store = TheStore();
    // What a failed commit leaves unsaved goes with the next change, rather than being tried in every frame.
    if (!std::exchange(store.isCommitDue, false) || !store.file)
        return;
    try {
        store.file->Write(store.entries, store.unsaved);
        // Reached only when `Write` did not throw; otherwise the keys stay noted for the next
        // attempt.
        store.unsaved.clear();
        store.isFailing = false;
    } catch (const std::runtime_error& failure) {
        WarnOnce(failure);
    }
}

void Close() {
    Store& store = TheStore();
    // Gives keys left by a failed commit one last try, even if nothing has changed since.
    store.isCommitDue = !store.unsaved.empty();
    Commit();
    // The file goes before the lock, so no other process can take the folder while it is still
    // open here.
    store.file.reset();
    store.lock.reset();
    store.entries.clear();
    store.unsaved.clear();
    store.isFailing = false;
}

} // namespace Engine::Preferences
