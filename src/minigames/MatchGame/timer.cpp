/*
 * Counts game time down to zero, then runs the callback given at the start, refreshing the label
 * on every running update; a stopped timer leaves both alone until it is started again.
 */
#include "minigames/MatchGame/timer.hpp"

namespace Game::Minigames::MatchGame::Scripts::Behaviours {

void Timer::StartTimer(Action callback, int duration) {
    if (duration > 0)
        _time = static_cast<float>(duration);
    _callback = std::move(callback);
    _remaining = _time;
    _started = true;
}

void Timer::ResetTimer() {
    StopTimer();
    _remaining = _time;
    Display(_remaining);
}

void Timer::OnUpdate() {
    if (!_started)
        return;
    if (_remaining > 0) {
        _remaining -= Time::Delta();
    } else {
        // The callback is taken out and the timer stopped before the call, so a callback that
        // starts the timer again keeps its new time and callback.
        const Action callback = std::exchange(_callback, {});
        StopTimer();
        _remaining = 0;
        callback();
    }
    Display(_remaining);
}

std::string Timer::Format(float seconds) {
    // The last frame before the time-out can leave it a little below zero; it still reads as zero.
    const float shown = seconds < 0 ? seconds + 1 : seconds;
    const auto minutes = static_cast<int>(std::floor(shown / 60));
    const auto wholeSeconds = static_cast<int>(std::floor(std::fmod(shown, 60.0f)));
    return fmt::format("{:02}:{:02}", minutes, wholeSeconds);
}

} // namespace Game::Minigames::MatchGame::Scripts::Behaviours
