/*
 * Plays a motion or a sequence by turning a time into a playhead and showing what belongs there.
 * Advance and Complete both lead to Seek, which starts the timeline, finishes the loops that were
 * passed and shows the current one; for a sequence, showing means calling Seek on its steps.
 * Moving backwards runs no callbacks.
 */
#include "engine/tween/timeline.hpp"

#include "engine/log/log.hpp"

#include <limits>
#include <stdexcept>

namespace Engine {
namespace {

/// Rounding in a sum of frame times must not cost a tween one more frame.
constexpr double SlackSeconds = 1e-5;

void Notify(const Action& action, Callbacks callbacks) {
    // Runs a copy, as the callback may replace itself.
    if (action && callbacks == Callbacks::Run)
        Log::Guarded(Action{action});
}

} // namespace

void Timeline::Insert(double at, const std::shared_ptr<Timeline>& step) {
    if (step->loops == Tween::Forever || step->_isStep || step.get() == this)
        throw std::logic_error("A step of a sequence must have an end and belong to no other sequence");
    step->_isStep = true;
    _steps.push_back({at, step});
    // Uses the step's length as it is now: at 1 s, with a delay of 0.5 s and three loops of 2 s,
    // it stretches the sequence to 7.5 s.
    duration = std::max(duration, at + step->delay + step->PlayLength());
}

void Timeline::Advance(float seconds) {
    // A timeline with neither delay nor duration goes on, so it completes even in a frame of no
    // time.
    if (seconds * speed <= 0 && delay + duration > 0)
        return;
    _elapsed += seconds * speed;
    Seek(_elapsed, Callbacks::Run);
}

void Timeline::Complete(Callbacks callbacks) {
    // Completing runs callbacks, which may ask for it again.
    if (_isStep || std::exchange(_isCompleting, true))
        return;
    // An endless timeline has no end to seek, so the current loop becomes its last.
    if (loops == Tween::Forever)
        loops = _loopsDone + 1;
    Seek(delay + PlayLength(), callbacks);
}

void Timeline::Release() {
    if (_state == State::Active)
        Kill();
    for (const Step& step : std::exchange(_steps, {}))
        step.timeline->Release();
    begin = nullptr;
    curve = nullptr;
    _motion = nullptr;
    onStart = onUpdate = onStepComplete = onComplete = nullptr;
}

double Timeline::PlayLength() const {
    if (duration <= 0)
        return 0;
    return loops == Tween::Forever ? std::numeric_limits<double>::infinity() : duration * loops;
}

void Timeline::Seek(double time, Callbacks callbacks) {
    if (time + SlackSeconds < delay)
        return Rewind();
    const bool isAtEnd = time + SlackSeconds >= delay + PlayLength();
    // The end is set exactly rather than computed from the time, so a finished step compares equal
    // on later calls and stays out of the way.
    const double playhead = isAtEnd ? PlayLength() : std::max(time - delay, 0.0);
    // A finished step must leave its property to the steps after it.
    if (_isStep && playhead == _playhead)
        return;
    if (playhead < std::exchange(_playhead, playhead))
        callbacks = Callbacks::Skip;

    Start(callbacks);
    // The division is reached only with a duration above 0, as a timeline without length is at its
    // end once the delay is over. With loops of 2 s, a playhead of 5 has finished two and is 1 s
    // into the third.
    FinishLoopsUpTo(isAtEnd ? std::max(loops, 1) : static_cast<int>(playhead / duration), callbacks);
    if (!isAtEnd)
        Show(_loopsDone, playhead - _loopsDone * duration, callbacks);
    if (IsActive())
        Notify(onUpdate, callbacks);
    if (!isAtEnd || !IsActive())
        return;
    // A step stays active, for the next loop of its sequence.
    if (!_isStep)
        _state = State::Completed;
    Notify(onComplete, callbacks);
}

void Timeline::Start(Callbacks callbacks) {
    if (!std::exchange(_hasStarted, true))
        Notify(onStart, callbacks);
    // The motion is made when the delay is over and not at creation, so it can start from the
    // values of that moment.
    if (begin && !_motion && IsActive() && !Log::Guarded([this] { _motion = begin(); }))
        Kill();
}

void Timeline::Rewind() {
    // A timeline that has not begun returns here, so rewinding a sequence does not touch the
    // properties of steps it never reached.
    if (std::exchange(_playhead, BeforeStart) == BeforeStart)
        return;
    _loopsDone = 0;
    Show(0, 0, Callbacks::Skip);
    SeekSteps(BeforeStart, Callbacks::Skip);
}

void Timeline::FinishLoopsUpTo(int count, Callbacks callbacks) {
    _loopsDone = std::min(_loopsDone, count);
    while (_loopsDone < count && IsActive()) {
        // A long frame may pass several loops. Each is shown at its end first, so that steps
        // inside it are not skipped.
        Show(_loopsDone, duration, callbacks);
        ++_loopsDone;
        if (IsActive())
            Notify(onStepComplete, callbacks);
        // Puts the steps back for the next round, but not after the last loop, whose result must
        // stay. Back and forth needs no reset, as the steps are played back.
        if (loop == Loop::Restart && _loopsDone != loops && duration > 0)
            SeekSteps(BeforeStart, Callbacks::Skip);
    }
}

void Timeline::Show(int loopIndex, double timeInLoop, Callbacks callbacks) {
    const bool isOnWayBack = loop == Loop::BackAndForth && loopIndex % 2 == 1;
    // With no duration the share is 1, which shows the end at once. On the way back a quarter of
    // the time shows three quarters of the way.
    const double forward = duration > 0 ? timeInLoop / duration : 1;
    const double share = isOnWayBack ? 1 - forward : forward;
    const auto show = [&] {
        const auto t = static_cast<float>(share);
        if (_motion)
            _motion(curve ? curve(t) : Eased(Ease::OutQuad, t), snaps);
        else
            SeekSteps(duration * (curve && share < 1 ? curve(t) : share), callbacks);
    };
    if (IsActive() && !Log::Guarded(show))
        Kill();
}

/// Backwards the steps are undone last to first, so that of two on one property the earlier has the last word.
void Timeline::SeekSteps(double time, Callbacks callbacks) {
    const bool isBackwards = time < std::exchange(_stepsShownAt, time);
    for (std::size_t index = 0, count = _steps.size(); index < count && IsActive(); ++index) {
        // The copy keeps the step's timeline alive while its callbacks run.
        const Step step = _steps[isBackwards ? count - 1 - index : index];
        if (step.timeline->IsActive())
            step.timeline->Seek(time - step.at, callbacks);
    }
}

} // namespace Engine
