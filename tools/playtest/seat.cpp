/*
 * Turns a script's gestures into host pointer events and frames. Gestures end in `Frame`, which
 * steps the host and then may throw `Interrupted`, so an interruption can surface in the middle of
 * a drag or a wait. The reading methods run no frame: they query the camera and the labels as the
 * last step left them.
 */
#include "playtest/seat.hpp"

#include "engine/camera/camera.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/offscreen.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_query.hpp"

namespace Playtest {
namespace {

Vec2 OnScreen(Vec2 position) {
    return glm::clamp(position, Vec2{1}, Screen::Size - 1.0f);
}

} // namespace

void Seat::Frame() {
    _host.Step();
    if (isInterrupted && isInterrupted())
        throw Interrupted{};
}

float Seat::FrameSeconds() {
    return Time::RealDelta();
}

void Seat::Wait(float seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool Seat::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the clock, so one that already holds costs no frame, and one
    // that comes true in the last frame still counts.
    const double end = _host.Seconds() + seconds;
    while (!condition()) {
        if (_host.Seconds() >= end)
            return false;
        Frame();
    }
    return true;
}

void Seat::Press(Vec2 position) {
    _host.Press(OnScreen(position));
    Frame();
}

void Seat::MoveTo(Vec2 position) {
    _host.MoveTo(OnScreen(position));
    Frame();
}

void Seat::DragTo(Vec2 position, float seconds) {
    const Vec2 from = Pointer();
    const double start = _host.Seconds();
    for (float share = 0; share < 1;) {
        // Adding the coming frame's length aims at where the finger should be once that frame is
        // over. With 0.02 s frames, a 0.1 s drag starts at share 0.2. The clamp makes the last
        // share exactly 1, which lands on `position` and ends the loop.
        share = Clamp01((static_cast<float>(_host.Seconds() - start) + FrameSeconds()) / std::max(seconds, 1e-3f));
        MoveTo(Lerp(from, position, share));
    }
}

void Seat::SlideTo(Vec2 position, float pixelsPerSecond) {
    const Vec2 from = Pointer();
    MoveTo(Vec2{MoveTowards(Vec3{from, 0}, Vec3{position, 0}, pixelsPerSecond * FrameSeconds())});
}

void Seat::Release() {
    _host.Release();
    Frame();
}

void Seat::Tap(Vec2 position) {
    Press(position);
    Release();
}

Vec2 Seat::Pointer() const {
    return Input::PointerPosition();
}

bool Seat::IsPressing() const {
    return Input::IsPointerDown();
}

float Seat::ShareClosed(float sharePerSixtieth) {
    // With 0.2 and a frame of 1/30 s this is 1 - 0.8² = 0.36, the same as two frames at 1/60 s:
    // 0.2 + 0.8 * 0.2.
    return 1 - std::pow(1 - sharePerSixtieth, Time::RealDelta() * 60);
}

Vec2 Seat::ScreenOf(Vec3 worldPoint) {
    return Camera::Main()->WorldToScreen(worldPoint);
}

bool Seat::Sees(Vec3 worldPoint) {
    return Camera::Main()->Sees(worldPoint);
}

bool Seat::Reads(std::string_view text) {
    return std::ranges::any_of(Scene::FindAll<Label>(), [&](const Ref<Label>& label) {
        return label->Text().find(text) != std::string::npos && UiQuery::IsVisible(label->Object());
    });
}

std::optional<int> Seat::ReadsClock() {
    for (const Ref<Label>& label : Scene::FindAll<Label>()) {
        const std::string& text = label->Text();
        // "02:35" reads as 155. The size test must come first, as it guards `text[2]`.
        const bool isClock = text.size() == 5 && text[2] == ':' &&
                             std::ranges::all_of(text, [](unsigned char c) { return c == ':' || std::isdigit(c); });
        if (isClock && UiQuery::IsVisible(label->Object()))
            return std::stoi(text.substr(0, 2)) * 60 + std::stoi(text.substr(3));
    }
    return {};
}

void Seat::Shot(const std::string& moment) {
    const std::string name = fmt::format("{}-{}.png", subject, moment);
    // The folder is tested first, so a moment that passes without a folder is not marked as taken.
    if (shotFolder.empty() || !_taken.insert(name).second)
        return;
    std::filesystem::create_directories(shotFolder);
    Offscreen::Screenshot().SavePng(shotFolder / name);
}

} // namespace Playtest
