#pragma once

#include "engine/tween/tween_runner.hpp"

#include <vector>

namespace Engine {

/// What a `TweenHandle` stands for: a motion, or the steps of a sequence, with a playhead. Any callback may end the
/// timeline or destroy its target, so both are checked again after each.
struct Timeline {
    TweenTarget target;
    /// False for a timeline that only dies with its target and is not found through it.
    bool isFoundByTarget = true;
    TweenMotionFactory begin;
    /// Of one loop.
    double duration = 0;
    double delay = 0;
    double lastAppendedAt = 0;
    int loops = 1;
    Loop loop = Loop::Restart;
    std::function<float(float)> curve;
    float speed = 1;
    bool isRealTime = false;
    bool isPaused = false;
    bool snaps = false;
    Action onStart;
    Action onUpdate;
    Action onStepComplete;
    Action onComplete;

    bool IsActive() const { return _state == State::Active && target.owner.IsAlive(); }
    bool HasCompleted() const { return _state == State::Completed; }
    /// Played by a sequence and not by the runner.
    bool IsStep() const { return _isStep; }

    void Insert(double at, const std::shared_ptr<Timeline>& step);
    void Advance(float seconds);
    void Complete(Callbacks callbacks);
    void Kill() { _state = State::Killed; }
    /// Frees the closures, which may hold a handle to this very timeline. Not from inside one of them.
    void Release();

private:
    enum class State { Active, Completed, Killed };
    struct Step {
        double at;
        std::shared_ptr<Timeline> timeline;
    };
    static constexpr double BeforeStart = -1;

    double PlayLength() const;
    void Seek(double time, Callbacks callbacks);
    void Start(Callbacks callbacks);
    void Rewind();
    void FinishLoopsUpTo(int count, Callbacks callbacks);
    void Show(int loopIndex, double timeInLoop, Callbacks callbacks);
    void SeekSteps(double time, Callbacks callbacks);

    State _state = State::Active;
    bool _isStep = false;
    bool _hasStarted = false;
    bool _isCompleting = false;
    TweenMotion _motion;
    std::vector<Step> _steps;
    double _elapsed = 0;
    /// Counts from the end of the delay, through all loops.
    double _playhead = BeforeStart;
    double _stepsShownAt = BeforeStart;
    int _loopsDone = 0;
};

} // namespace Engine
