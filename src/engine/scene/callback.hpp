#pragma once

#include "engine/scene/ref.hpp"

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>

namespace Engine {

/// A function together with its owner. Calling it does nothing when it is empty or the owner is gone.
///
///     {this, &Door::Open}    {door, &Door::Open}    {this, [this] { Open(); }}    &StaticFunction
///
/// The function may leave out all of the arguments. Two callbacks made from the same owner and the same method or
/// static function are equal; one made from a lambda equals nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(T* owner, Method method) : _owner(owner), _identity(IdentityOf(method)) {
        _function = [owner, method]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Method, T*, Args...>)
                (owner->*method)(args...);
            else
                (owner->*method)();
        };
    }

    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(const Ref<T>& owner, Method method) : Callback(owner.Get(), method) {}

    template <class Function>
        requires(!std::is_member_function_pointer_v<Function>)
    Callback(Owner owner, Function function) : _owner(owner) {
        if constexpr (std::is_pointer_v<Function>)
            _identity = IdentityOf(function);
        if constexpr (std::is_invocable_v<Function&, Args...>)
            _function = std::move(function);
        else
            _function = [function = std::move(function)](Args...) mutable { function(); };
    }

    /// A static function, or a lambda that captures nothing, belongs to the process.
    template <class Function>
        requires((std::is_pointer_v<Function> || std::is_empty_v<Function>) &&
                 (std::is_invocable_v<Function&, Args...> || std::is_invocable_v<Function&>))
    Callback(Function function) : Callback(Owner::Process(), function) {}

    explicit operator bool() const { return _owner.IsAlive(); }
    Owner OwnedBy() const { return _owner; }

    void operator()(Args... args) const {
        if (_owner.IsAlive())
            _function(args...);
    }

    friend bool operator==(const Callback& a, const Callback& b) {
        return a._identity != Identity{} && a._identity == b._identity && a._owner == b._owner;
    }

private:
    using Identity = std::array<std::byte, 2 * sizeof(void*)>;

    static Identity IdentityOf(auto pointer) {
        static_assert(sizeof pointer <= sizeof(Identity));
        Identity identity{};
        std::memcpy(identity.data(), &pointer, sizeof pointer);
        return identity;
    }

    Owner _owner;
    Identity _identity{};
    std::function<void(Args...)> _function;
};

using Action = Callback<>;

} // namespace Engine
