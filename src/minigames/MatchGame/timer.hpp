#pragma once

#include "engine/ui/label.hpp"
#include "game/game.hpp"

namespace Game::Minigames::MatchGame::Scripts::Behaviours {

struct TimerValues {
    /// Seconds on the clock, unless a start asks for others.
    float _time = 90;
    Ref<Label> _timeText;
};

/// The level's countdown, on game time, shown as minutes and seconds. It calls back once, the frame after it has
/// reached zero.
class Timer : public Behaviour, public Wired<TimerValues> {
public:
    /// A positive duration replaces the time on the clock.
    void StartTimer(Action callback, int duration = 0);
    /// The display keeps what it shows.
    void StopTimer() { _started = false; }
    void ResetTimer();

    bool IsStarted() const { return _started; }
    float Remaining() const { return _remaining; }
    static std::string Format(float seconds);

private:
    void OnStart() override { Display(_time); }
    void OnUpdate() override;
    void Display(float seconds) {
        if (_timeText)
            _timeText->SetText(Format(seconds));
    }

    Action _callback;
    bool _started = false;
    float _remaining = 0;
};

} // namespace Game::Minigames::MatchGame::Scripts::Behaviours
