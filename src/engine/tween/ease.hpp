#pragma once

namespace Engine {

/// How a tween spends its time: `In` starts slowly, `Out` ends slowly. Back and elastic eases overshoot. A flash ease
/// is a single flash: plain it is linear, and otherwise quadratic.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
    Flash,
    InOutFlash
};

/// The share of the way that is covered at the share `t` of the time; exactly 0 and 1 at the two ends.
float Eased(Ease ease, float t);

} // namespace Engine
