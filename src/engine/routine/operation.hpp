#pragma once

#include <memory>
#include <optional>

namespace Engine {

/// A result that arrives later; copies share it. In a routine, `co_await operation` waits for it and gives it.
template <class T>
class Operation {
public:
    bool IsDone() const { return _result->has_value(); }
    /// Throws until it is done.
    const T& Result() const { return _result->value(); }

    /// The first result stands.
    void Complete(T result) const {
        if (!IsDone())
            *_result = std::move(result);
    }

private:
    std::shared_ptr<std::optional<T>> _result = std::make_shared<std::optional<T>>();
};

} // namespace Engine
