#pragma once

#include "engine/routine/operation.hpp"
#include "engine/routine/wait.hpp"

#include <coroutine>
#include <exception>
#include <source_location>
#include <string>

namespace Engine {

/// A sequence of timed steps: the return type of a coroutine that awaits a `Wait`, a tween, an `Operation` or another
/// routine. Nothing of it runs until it is started. Write routines as named functions that take their parameters by
/// value, and never as capturing lambdas: both references and captures would dangle after the first wait.
class Routine {
public:
    class promise_type;

    /// No routine: it ends at its first step.
    Routine() = default;
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(_coroutine); }
    /// The function that made it, with its class and namespaces, as in "Game::Door::Shut".
    std::string FunctionName() const;

    // For whatever runs routines.

    /// Runs up to the next wait. False when the routine has ended; rethrows what escaped it.
    bool Step();
    /// What the last step ended on.
    const Wait& CurrentWait() const;
    /// No further step is taken. Safe from inside the routine, which then runs on to its next wait or its end.
    void Abandon() { _isAbandoned = true; }

private:
    using Coroutine = std::coroutine_handle<promise_type>;

    explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}
    bool Step(const bool& isAbandoned);

    Coroutine _coroutine;
    bool _isAbandoned = false;
};

class Routine::promise_type {
public:
    // The compiler calls these by name.
    Routine get_return_object(std::source_location origin = std::source_location::current());
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { _failure = std::current_exception(); }

    std::suspend_always await_transform(Wait wait);
    /// A nested routine starts at once, and the outer one goes on in the step in which it ends.
    std::suspend_always await_transform(Routine nested);

    template <class T>
    auto await_transform(Operation<T> operation) {
        struct Awaiter : std::suspend_always {
            Operation<T> operation;
            T await_resume() const { return operation.Result(); }
        };
        _wait = Until([operation] { return operation.IsDone(); });
        return Awaiter{{}, operation};
    }

private:
    friend class Routine;

    const char* _signature = "";
    Wait _wait;
    Routine _nested;
    std::exception_ptr _failure;
};

} // namespace Engine
