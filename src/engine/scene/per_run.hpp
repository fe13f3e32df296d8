#pragma once

#include "engine/scene/ref.hpp"

#include <optional>

namespace Engine {

/// Base of `PerRun`, which keeps a list of them all.
class RunScoped {
public:
    RunScoped(const RunScoped&) = delete;
    RunScoped& operator=(const RunScoped&) = delete;

    /// Drops every value, for `Application::Shutdown`.
    static void EndRun();

protected:
    RunScoped();
    ~RunScoped();

private:
    virtual void Drop() = 0;
};

/// Static state that lasts one run of the application, from `Application::Launch` to `Application::Shutdown`: made on
/// first use, dropped when the run ends, and made afresh on first use in the next. State that another run must not
/// see (a flag that a routine of the run was started, a table that the run owns, the time of a press) is kept in one;
/// a cache that any run may share is a plain static.
///
///     struct Watch { bool isStarted = false; };
///     PerRun<Watch> watch;    // watch->isStarted
template <class T>
class PerRun final : RunScoped {
public:
    PerRun() = default;

    T& operator*() { return _value ? *_value : _value.emplace(); }
    T* operator->() { return &**this; }

private:
    void Drop() override { _value.reset(); }

    std::optional<T> _value;
};

/// The owner for what static code of the game hangs on lasting events, such as a handler added at each launch: it ends
/// with the run, where `Owner::Process()` would outlive it and answer once for every earlier run.
Owner RunOwner();

} // namespace Engine
