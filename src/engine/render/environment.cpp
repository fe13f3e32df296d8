/*
 * Holds the one environment that the process shares, made on first use.
 */
#include "engine/render/environment.hpp"

namespace Engine {

Environment& Environment::Current() {
    static Environment environment;
    return environment;
}

// Replaces the whole object, so the fields left out take their defaults, worked out from the new
// sky.
void Environment::SetSky(const Sky& newSky) {
    *this = {.sky = newSky};
}

} // namespace Engine
