#include "engine/routine/wait.hpp"

#include "engine/time/time.hpp"

namespace Engine {
namespace {

Wait Seconds(double (*clock)(), float seconds) {
    // Rounding in a sum of frame times must not cost a wait one more frame.
    constexpr double Slack = 1e-6;
    return Until([clock, end = clock() + seconds - Slack] { return clock() >= end; });
}

} // namespace

Wait NextFrame() {
    return {};
}

Wait NextFixedStep() {
    return {.phase = Wait::Phase::AfterFixedStep};
}

Wait EndOfFrame() {
    return {.phase = Wait::Phase::EndOfFrame};
}

Wait GameSeconds(float seconds) {
    return Seconds(Time::Now, seconds);
}

Wait RealSeconds(float seconds) {
    return Seconds(Time::RealNow, seconds);
}

Wait Until(std::function<bool()> condition) {
    return {
        .poll = [condition = std::move(condition)] { return condition() ? Wait::State::Over : Wait::State::Pending; }};
}

} // namespace Engine
