#include "engine/platform/host.hpp"

#include <stdexcept>

namespace Engine {
namespace {

Host* current = nullptr;

} // namespace

Host::Host() {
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
