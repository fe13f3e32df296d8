/*
 * Trims the C library's heap, keeping no spare bytes on top.
 */
#include "engine/platform/memory.hpp"

#include <malloc.h>

namespace Engine::Memory {

void ReturnFreed() {
    malloc_trim(0);
}

} // namespace Engine::Memory
