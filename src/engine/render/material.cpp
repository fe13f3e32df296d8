/*
 * Turns a property's name into a reference to its field, so that a caller can read or write the
 * material through it; an unknown name throws `std::invalid_argument`.
 */
#include "engine/render/material.hpp"

#include <stdexcept>

#include <fmt/format.h>

namespace Engine {

Rgba& Material::ColorNamed(std::string_view name) {
    if (name == "_Color")
        return color;
    if (name == "_OutlineColor")
        return outlineColor;
    throw std::invalid_argument(fmt::format("A material has no colour named {}", name));
}

float& Material::FloatNamed(std::string_view name) {
    if (name == "_OutlineWidth")
        return outlineWidth;
    throw std::invalid_argument(fmt::format("A material has no number named {}", name));
}

} // namespace Engine
