/*
 * Keeps game time and real time in one record shared by all functions here. Start resets it, and
 * BeginFrame then moves both clocks once per frame. Game time also collects in a store that
 * TakeFixedStep empties step by step; call it until it returns false before reading
 * FixedStepFraction, which is below 1 only then.
 */
#include "engine/time/time.hpp"

#include "engine/platform/host.hpp"

#include <algorithm>

namespace Engine::Time {
namespace {

struct Clocks {
    double now = 0;
    double realNow = 0;
    double unsimulated = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    std::int64_t frame = 0;
    int targetFrameRate = 0;
    bool isVerticalSyncOn = true;
} clocks;

} // namespace

double Now() {
    return clocks.now;
}

float Delta() {
    return clocks.delta;
}

double RealNow() {
    return clocks.realNow;
}

float RealDelta() {
    return clocks.realDelta;
}

std::int64_t Frame() {
    return clocks.frame;
}

std::chrono::system_clock::time_point UtcNow() {
    return Host::Current().UtcNow();
}

float Scale() {
    return clocks.scale;
}

void SetScale(float newScale) {
    // A negative scale is held at 0, so game time stops rather than runs back.
    clocks.scale = std::max(newScale, 0.0f);
}

int TargetFrameRate() {
    return clocks.targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    clocks.targetFrameRate = framesPerSecond;
}

bool IsVerticalSyncOn() {
    return clocks.isVerticalSyncOn;
}

void SetVerticalSync(bool isOn) {
    clocks.isVerticalSyncOn = isOn;
}

void Start(double realNow) {
    clocks = {.realNow = realNow};
}

void BeginFrame(double newRealNow) {
    const double elapsed = newRealNow - clocks.realNow;
    // A frame of 0.5 s at half scale counts as 0.1 * 0.5 = 0.05 s. That pays for two fixed steps
    // and leaves 0.01 s, a fraction of 0.5.
    const double step = std::min(elapsed, double{LongestStep}) * clocks.scale;
    ++clocks.frame;
    clocks.realNow = newRealNow;
    clocks.realDelta = static_cast<float>(elapsed);
    clocks.now += step;
    clocks.unsimulated += step;
    clocks.delta = static_cast<float>(step);
}

void PassPaused(double newRealNow) {
    // Moving only this mark keeps the pause out of the next frame's elapsed time, and so out of
    // both deltas.
    clocks.realNow = newRealNow;
}

bool TakeFixedStep() {
    if (clocks.unsimulated < FixedStep)
        return false;
    clocks.unsimulated -= FixedStep;
    return true;
}

float FixedStepFraction() {
    return static_cast<float>(clocks.unsimulated) / FixedStep;
}

} // namespace Engine::Time
