#pragma once

#include "core/stats/stat_errors.hpp"
#include "engine/scene/event.hpp"

#include <any>

namespace Corvane::Plugins::KeshStats::Models {

/// One typed player value, which knows whether it has changed since it was last stored.
class BaseStat : public Engine::Tracked {
public:
    virtual ~BaseStat() = default;

    /// Raised whenever the stat is marked dirty, even if it already was.
    Engine::Event<> Changed;

    bool IsDirty() const { return _isDirty; }
    void SetIsDirty(bool isDirty) {
        _isDirty = isDirty;
        if (isDirty)
            Changed.Raise();
    }

    /// Nothing is converted: any type but the stat's own throws `InvalidCastError`.
    template <class M>
    M Get() const {
        return std::any_cast<M>(GetValue(typeid(M)));
    }

    /// False when the value counts as unchanged. As strict about the type as `Get`.
    template <class M>
    bool Set(M value) {
        return SetValue(std::move(value));
    }
    bool Set(const char* text) { return SetValue(std::string{text}); }

    virtual const std::type_info& GetStatType() const = 0;

protected:
    virtual std::any GetValue(const std::type_info& requested) const = 0;
    /// Marks the stat dirty; a kind ends with it once it has stored the value.
    virtual bool SetValue(const std::any& /*value*/) {
        SetIsDirty(true);
        return true;
    }

    void ValidateType(const std::type_info& type) const {
        if (type != GetStatType())
            throw InvalidCastError{};
    }

    void MarkDirtySilently() { _isDirty = true; }

private:
    bool _isDirty = false;
};

} // namespace Corvane::Plugins::KeshStats::Models
