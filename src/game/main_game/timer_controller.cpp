/*
 * Counts game time down while the shared flag is set, and shows it as minutes and seconds. The
 * frame that uses up the time still displays 00:00; the next update ends the countdown.
 */
#include "game/main_game/timer_controller.hpp"

#include "engine/platform/screen.hpp"
#include "game/main_game/projectile_controller.hpp"
#include "game/main_game/red_light_green_light_level_behaviour.hpp"

namespace Game::Scripts::Controllers {

void TimerController::ResetTimer() {
    _timeRemaining = CountDownStartTime;
    Display();
}

void TimerController::OnUpdate() {
    if (!*Timer)
        return;
    if (_timeRemaining <= 0)
        return RunOut();
    _timeRemaining -= Time::Delta();
    Display();
}

void TimerController::RunOut() {
    // Listeners run while the flag is still set, and a time or flag that they set is overwritten
    // below.
    IsTimeEnd.Raise();
    _timeRemaining = 0;
    *Timer = false;
    if (const auto level = Scene::Find<RedLightGreenLightLevelBehaviour>(); level && ProjectileController::Instance)
        level->RetryComplete();
}

void TimerController::Display() {
    // Rounded up, so 00:00 shows only when nothing is left: 89.2 gives 01:30, and 0.1 gives 00:01.
    const int seconds = static_cast<int>(std::ceil(std::max(_timeRemaining, 0.0f)));
    _timeText->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

Vec2 TimerController::WorldToCanvasPosition(const UiRect& canvas, const Camera& camera, Vec3 position) {
    return canvas.LocalBounds().At(Vec2{camera.WorldToScreen(position)} / Screen::Size);
}

} // namespace Game::Scripts::Controllers
