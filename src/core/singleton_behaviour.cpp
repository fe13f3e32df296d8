#include "core/singleton_behaviour.hpp"

#include "engine/log/log.hpp"

namespace ZephyrUtils {

void LogMissingInstance(const std::type_info& type) {
    std::string name = Engine::TypeName(type);
    for (std::size_t at = 0; (at = name.find("::")) != std::string::npos;)
        name.replace(at, 2, ".");
    Engine::Log::Error("An instance of " + name + " is needed in the scene, but there is none.");
}

} // namespace ZephyrUtils
