/*
 * Holds a non-blocking exclusive flock on the folder's descriptor for as long as the object lives.
 */
#include "engine/platform/private/folder_lock.hpp"

#include <cerrno>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Engine {

FolderLock::FolderLock(const std::filesystem::path& folder)
    : _descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (_descriptor >= 0 && flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run after a throwing constructor, so the descriptor is closed
        // here.
        close(_descriptor);
        throw std::runtime_error("Another copy of the game is already using " + folder.string());
    }
}

FolderLock::~FolderLock() {
    if (_descriptor >= 0)
        close(_descriptor);
}

} // namespace Engine
