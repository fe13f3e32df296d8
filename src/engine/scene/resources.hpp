#pragma once

#include "engine/scene/scene.hpp"

/// The catalogue of templates. A resource path is a key in it and never touches the file system.
namespace Engine::Resources {

/// Replaces a template already registered under the path.
void Register(std::string path, Template build);
/// Empty for a path that is not in the catalogue.
Template Load(std::string_view path);

} // namespace Engine::Resources
