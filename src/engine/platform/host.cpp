#include "engine/platform/host.hpp"

#include <stdexcept>

#include <malloc.h>

namespace Engine {
namespace {

Host* current = nullptr;

/// The C library starts out mapping every block of 128 KiB or more on its own and giving it back when freed, but once
/// such a block is freed it raises that limit to the block's size. The graphics driver and the glyph atlas free and
/// take blocks of several megabytes (textures, render targets), so after the first one they all land in the heap,
/// between small blocks that outlive them, and the process keeps tens of megabytes it no longer uses. Naming the limit
/// turns the raising off. It also stops the library from raising the free space that it leaves at the top of the heap,
/// so that is named as well: at its least, the heap would shrink and grow again thousands of times a minute, and the
/// frame would pay for the fresh pages.
void KeepLargeBlocksApart() {
    constexpr int LargeBlockBytes = 256 * 1024;
    constexpr int KeptOnTopBytes = 4 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
    mallopt(M_TRIM_THRESHOLD, KeptOnTopBytes);
}

} // namespace

Host::Host() {
    KeepLargeBlocksApart();
    current = this;
}

Host::~Host() {
    current = nullptr;
}

Host& Host::Current() {
    if (!current)
        throw std::logic_error("The engine has no host");
    return *current;
}

} // namespace Engine
