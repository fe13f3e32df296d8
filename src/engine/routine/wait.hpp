#pragma once

#include <functional>

namespace Engine {

/// What a routine waits for. Except for the two waits that name a point of the frame, a wait is first looked at in
/// the frame after it began, so a routine is resumed at most once a frame.
struct Wait {
    enum class Phase { AfterUpdates, AfterFixedStep, EndOfFrame };
    enum class State {
        Pending,
        Over,
        Hopeless ///< What was awaited will never happen: the routine ends where it stands.
    };

    Phase phase = Phase::AfterUpdates;
    /// Empty for a wait that is over when it is first looked at.
    std::function<State()> poll;
};

Wait NextFrame();
Wait NextFixedStep();
/// After this frame has been drawn.
Wait EndOfFrame();
/// Both count from this call.
Wait GameSeconds(float seconds);
Wait RealSeconds(float seconds);
/// Tested once a frame.
Wait Until(std::function<bool()> condition);

} // namespace Engine
