/*
 * Maps paths to templates; `Load` hands out a copy, which a later `Register` under the same path
 * leaves as it was.
 */
#include "engine/scene/resources.hpp"

#include <map>

namespace Engine::Resources {
namespace {

std::map<std::string, Template, std::less<>> catalogue;

} // namespace

void Register(std::string path, Template build) {
    catalogue.insert_or_assign(std::move(path), std::move(build));
}

Template Load(std::string_view path) {
    const auto found = catalogue.find(path);
    return found == catalogue.end() ? Template{} : found->second;
}

} // namespace Engine::Resources
