#include "engine/time/time.hpp"

#include "engine/platform/host.hpp"

#include <algorithm>

namespace Engine::Time {
namespace {

double now = 0;
double realNow = 0;
double unsimulated = 0;
float delta = 0;
float realDelta = 0;
float scale = 1;
std::int64_t frame = 0;
int targetFrameRate = 0;
bool isVerticalSyncOn = true;

} // namespace

double Now() {
    return now;
}

float Delta() {
    return delta;
}

double RealNow() {
    return realNow;
}

float RealDelta() {
    return realDelta;
}

std::int64_t Frame() {
    return frame;
}

std::chrono::system_clock::time_point UtcNow() {
    return Host::Current().UtcNow();
}

float Scale() {
    return scale;
}

void SetScale(float newScale) {
    scale = std::max(newScale, 0.0f);
}

int TargetFrameRate() {
    return targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate = framesPerSecond;
}

bool IsVerticalSyncOn() {
    return isVerticalSyncOn;
}

void SetVerticalSync(bool isOn) {
    isVerticalSyncOn = isOn;
}

void Restart(double newRealNow) {
    now = 0;
    realNow = newRealNow;
    unsimulated = 0;
    delta = 0;
    realDelta = 0;
    scale = 1;
}

void BeginFrame(double newRealNow) {
    const double elapsed = newRealNow - realNow;
    const double step = std::min(elapsed, double{LongestStep}) * scale;
    ++frame;
    realNow = newRealNow;
    realDelta = static_cast<float>(elapsed);
    now += step;
    unsimulated += step;
    delta = static_cast<float>(step);
}

void PassPaused(double newRealNow) {
    realNow = newRealNow;
}

bool TakeFixedStep() {
    if (unsimulated < FixedStep)
        return false;
    unsimulated -= FixedStep;
    return true;
}

float FixedStepFraction() {
    return static_cast<float>(unsimulated) / FixedStep;
}

} // namespace Engine::Time
