#pragma once

#include "engine/time/time.hpp"

#include <cmath>
#include <optional>
#include <utility>

namespace ZephyrGM {

/// Adds up real time while it runs.
class Stopwatch {
public:
    bool IsRunning() const { return _startedAt.has_value(); }
    void Start() { _startedAt = _startedAt.value_or(Engine::Time::RealNow()); }
    void Stop() {
        if (_startedAt)
            _elapsed += Engine::Time::RealNow() - *_startedAt;
        _startedAt.reset();
    }

    /// Stops and goes back to zero. Gives the nearest whole seconds, a half going to the even neighbour.
    int TakeSeconds() {
        Stop();
        return static_cast<int>(std::lrint(std::exchange(_elapsed, 0)));
    }

private:
    std::optional<double> _startedAt;
    double _elapsed = 0;
};

} // namespace ZephyrGM
