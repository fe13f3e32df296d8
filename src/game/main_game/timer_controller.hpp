#pragma once

#include "engine/camera/camera.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_rect.hpp"
#include "game/game.hpp"

namespace Game::Scripts::Controllers {

struct TimerValues {
    float CountDownStartTime = 90;
    Ref<Label> _timeText;
};

/// A level's countdown, on game time. When it runs out in the main game, the level's second chance follows.
class TimerController : public SingletonBehaviour<TimerController>, public Wired<TimerValues> {
public:
    /// It runs only while this is set, and clears it at zero.
    static inline PerRun<bool> Timer;
    static inline Event<> IsTimeEnd;

    /// Refills the time without starting it.
    void ResetTimer();
    static Vec2 WorldToCanvasPosition(const UiRect& canvas, const Camera& camera, Vec3 position);

private:
    void OnAwake() override {}
    void OnStart() override { ResetTimer(); }
    void OnUpdate() override;
    void RunOut();
    void Display();

    float _timeRemaining = 0;
};

} // namespace Game::Scripts::Controllers
