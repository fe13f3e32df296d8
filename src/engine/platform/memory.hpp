#pragma once

namespace Engine::Memory {

/// Gives the pages of freed memory back to the system, wherever they lie in the heap. Worth the millisecond or so that
/// it takes when a great deal has just been freed, as when a level has gone, so that the next one's peak does not stack
/// on the last one's.
void ReturnFreed();

} // namespace Engine::Memory
