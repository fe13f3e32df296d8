/*
 * Turns a C++ type into the short name that the stat exceptions put in their messages: a fixed
 * name for a type in the table, a trimmed class name otherwise.
 */
#include "core/stats/stat_errors.hpp"

#include "core/date.hpp"
#include "engine/scene/ref.hpp"

#include <map>
#include <typeindex>

namespace Corvane::Plugins::KeshStats::Models {

std::string ShortTypeName(const std::type_info& type) {
    static const std::map<std::type_index, std::string> valueTypes{
        {typeid(bool), "Boolean"},
        {typeid(int), "Int32"},
        {typeid(std::int64_t), "Int64"},
        {typeid(float), "Single"},
        {typeid(double), "Double"},
        {typeid(std::string), "String"},
        {typeid(ZephyrUtils::Date), "DateTime"},
    };
    if (const auto known = valueTypes.find(type); known != valueTypes.end())
        return known->second;
    std::string name = Engine::TypeName(type);
    // Template arguments go first, since colons inside them would mislead `rfind`: `A::B<C::D>`
    // becomes `A::B`, then `B`. Without a colon, npos + 1 wraps to 0 and the whole name stays.
    name = name.substr(0, name.find('<'));
    return name.substr(name.rfind(':') + 1);
}

} // namespace Corvane::Plugins::KeshStats::Models
