#pragma once

#include "engine/physics/collider.hpp"

#include <vector>

namespace Engine {

/// In creation order. A collider takes itself out when it is disabled, so no game code may run while this is walked.
inline std::vector<Collider*>& RunningColliders() {
    static std::vector<Collider*> running;
    return running;
}

} // namespace Engine
