#pragma once

#include <filesystem>

namespace Engine {

/// Keeps other copies of the game out of a folder. It writes nothing, and ends with the process however that ends.
class FolderLock {
public:
    /// Throws if the folder is taken. One that cannot be locked at all is left unlocked.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int _descriptor;
};

} // namespace Engine
