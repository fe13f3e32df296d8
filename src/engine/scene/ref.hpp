#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>

namespace Engine {

/// Tells whether something that was `Tracked` still lives. Cheap to copy, and safe to keep for ever.
class Lifetime {
public:
    /// Already over.
    Lifetime() = default;
    /// For static code, which lives as long as the process.
    static Lifetime Process();

    bool IsAlive() const { return _slot && *_slot == _generation; }
    friend bool operator==(Lifetime, Lifetime) = default;

private:
    friend class Tracked;
    explicit Lifetime(std::uint32_t* slot) : _slot(slot), _generation(*slot) {}

    std::uint32_t* _slot = nullptr;
    std::uint32_t _generation = 0;
};

/// Base of everything that can be held by a `Ref` or own a callback. A copy is a new identity.
class Tracked {
public:
    Lifetime Life() const { return _life; }

protected:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    ~Tracked() { EndLife(); }

    /// Empties every handle now, ahead of the destructor.
    void EndLife();

private:
    Lifetime _life;
};

/// The name of a type with its namespaces, as written in code.
std::string TypeName(const std::type_info& type);

[[noreturn]] void ThrowEmptyRef(const char* function);

/// A handle that reads as empty once its target is destroyed. Following an empty one throws `std::logic_error`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* target) : _target(target), _life(target ? target->Life() : Lifetime{}) {}
    template <std::derived_from<T> U>
    Ref(U& target) : Ref(&target) {}
    template <class U>
        requires(!std::same_as<U, T> && std::derived_from<U, T>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// Null when empty. Do not keep the pointer across frames.
    T* Get() const { return _life.IsAlive() ? _target : nullptr; }
    Lifetime Life() const { return _life; }
    explicit operator bool() const { return _life.IsAlive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_life.IsAlive())
            ThrowEmptyRef(__PRETTY_FUNCTION__);
        return _target;
    }

    /// Empty when the target is not a `U`.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* _target = nullptr;
    Lifetime _life;
};

/// Who a deferred piece of work belongs to: `this`, a `Ref`, or `Owner::Process()`.
class Owner {
public:
    /// Already gone.
    Owner() = default;
    Owner(const Tracked* owner) : _life(owner ? owner->Life() : Lifetime{}) {}
    Owner(const Tracked& owner) : _life(owner.Life()) {}
    template <class T>
    Owner(const Ref<T>& owner) : _life(owner.Life()) {}
    /// For static code. What it owns is never dropped, so it must hold scene objects by `Ref` only.
    static Owner Process() { return Owner{Lifetime::Process()}; }

    bool IsAlive() const { return _life.IsAlive(); }
    friend bool operator==(Owner, Owner) = default;

private:
    explicit Owner(Lifetime life) : _life(life) {}

    Lifetime _life;
};

} // namespace Engine
