#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// A new, empty folder that is removed with all that it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }
    /// Returns the file's path.
    std::filesystem::path Write(std::string_view name, std::string_view content) const;
    /// Empty for a file that is not there.
    std::string Read(std::string_view name) const;

private:
    std::filesystem::path _path;
};
