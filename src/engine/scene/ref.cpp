#include "engine/scene/ref.hpp"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace Engine {
namespace {

/// A slot holds a generation, raised when its user dies; a handle remembers the generation that it was made in.
struct Slots {
    std::deque<std::uint32_t> all;
    std::vector<std::uint32_t*> free;
};

Slots& TheSlots() {
    // Never destroyed: static objects may hold handles until the very end of the process.
    static auto* slots = new Slots;
    return *slots;
}

} // namespace

Lifetime Lifetime::Process() {
    static std::uint32_t slot = 0;
    return Lifetime{&slot};
}

Tracked::Tracked() {
    Slots& slots = TheSlots();
    if (slots.free.empty())
        slots.free.push_back(&slots.all.emplace_back());
    _life = Lifetime{slots.free.back()};
    slots.free.pop_back();
}

void Tracked::EndLife() {
    if (!_life.IsAlive())
        return;
    ++*_life._slot;
    TheSlots().free.push_back(_life._slot);
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name{abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free};
    return name ? name.get() : type.name();
}

void ThrowEmptyRef(const char* function) {
    const std::string_view signature = function;
    throw std::logic_error("Followed an empty Ref " +
                           std::string{signature.substr(std::min(signature.find('['), signature.size()))});
}

} // namespace Engine
