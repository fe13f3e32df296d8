/*
 * Makes a uniquely named folder under the system's temporary path and reads and writes whole files
 * in it, byte for byte.
 */
#include "support/temporary_folder.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "standstill-XXXXXX";
    // `mkdtemp` replaces the Xs in place, so `pattern` holds the real name afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("Cannot make a temporary folder");
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Selects the overload that does not throw, as a destructor must not.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::filesystem::path TemporaryFolder::Write(std::string_view name, std::string_view content) const {
    std::ofstream{_path / name, std::ios::binary} << content;
    return _path / name;
}

std::string TemporaryFolder::Read(std::string_view name) const {
    std::ostringstream content;
    // A missing file yields no characters, which leaves `content` empty.
    content << std::ifstream{_path / name, std::ios::binary}.rdbuf();
    return content.str();
}
