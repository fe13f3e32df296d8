/*
 * Runs coroutines that may await one another. Each promise holds its current wait and the routine
 * nested in it, and `Step` goes down this chain to resume the innermost one first.
 */
#include "engine/routine/routine.hpp"

#include <string_view>
#include <utility>

namespace Engine {

Routine::Routine(Routine&& other) noexcept
    : _coroutine(std::exchange(other._coroutine, {})), _isAbandoned(other._isAbandoned) {}

Routine& Routine::operator=(Routine&& other) noexcept {
    // `taken` leaves with the coroutine held here before and destroys it; moving a routine onto
    // itself gives it back its own.
    Routine taken{std::move(other)};
    std::swap(_coroutine, taken._coroutine);
    _isAbandoned = taken._isAbandoned;
    return *this;
}

Routine::~Routine() {
    if (_coroutine)
        _coroutine.destroy();
}

std::string Routine::FunctionName() const {
    if (!_coroutine)
        return {};
    // A signature reads "static Routine Game::(anonymous namespace)::Door::Shut(float)".
    constexpr std::string_view Unnamed = "(anonymous namespace)::";
    std::string name = _coroutine.promise()._signature;
    // These go first, or the cut at the first parenthesis would fall inside them.
    for (std::size_t at = 0; (at = name.find(Unnamed)) != std::string::npos;)
        name.erase(at, Unnamed.size());
    name = name.substr(0, name.find('('));
    constexpr std::string_view ReturnType = "Routine ";
    const std::size_t returnType = name.find(ReturnType);
    return returnType == std::string::npos ? name : name.substr(returnType + ReturnType.size());
}

bool Routine::Step() {
    return Step(_isAbandoned);
}

// The outermost routine's flag is passed down by reference, so abandoning it from deep inside
// stops the whole chain.
bool Routine::Step(const bool& isAbandoned) {
    while (_coroutine && !_coroutine.done() && !isAbandoned) {
        promise_type& promise = _coroutine.promise();
        if (promise._nested.Step(isAbandoned))
            return true;
        if (isAbandoned)
            break;
        promise._nested = {};
        _coroutine.resume();
        // A nested failure leaves through every outer `Step` without resuming the outer
        // coroutines, so they cannot catch it.
        if (promise._failure)
            std::rethrow_exception(promise._failure);
        // With a fresh nested routine the loop goes round to start it in this same step.
        if (!promise._nested)
            return !_coroutine.done();
    }
    return false;
}

// Needs a coroutine, as the promise is read unchecked.
const Wait& Routine::CurrentWait() const {
    const promise_type& promise = _coroutine.promise();
    return promise._nested ? promise._nested.CurrentWait() : promise._wait;
}

Routine Routine::promise_type::get_return_object(std::source_location origin) {
    _signature = origin.function_name();
    return Routine{Coroutine::from_promise(*this)};
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
    _wait = std::move(wait);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine nested) {
    // Counts only if `nested` is empty: the outer routine then goes on in the next frame.
    _wait = NextFrame();
    _nested = std::move(nested);
    return {};
}

} // namespace Engine
