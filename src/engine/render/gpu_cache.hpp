#pragma once

#include <memory>

namespace Engine {

/// The GPU's copy of a mesh or texture. The renderer makes it when it first draws the thing; it goes with the thing.
using GpuCache = std::shared_ptr<void>;

} // namespace Engine
