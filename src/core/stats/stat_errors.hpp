#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace Corvane::Plugins::KeshStats::Models {

/// A value type as messages name it: "Boolean", "Int32", "String", or a class without its namespaces.
std::string ShortTypeName(const std::type_info& type);

/// A stat was asked for, or given, a type that is not its own.
class InvalidCastError : public std::logic_error {
public:
    explicit InvalidCastError(const std::string& message = "The type is not the stat's own.") : logic_error(message) {}
};

/// Bounds were asked for in a type that has none.
class CustomStatException : public std::logic_error {
public:
    explicit CustomStatException(const std::type_info& type)
        : logic_error("Given Type: " + ShortTypeName(type) + " is NOT numerical") {}
};

} // namespace Corvane::Plugins::KeshStats::Models
