/*
 * Averages the frame rate over real time, taking each snapshot as the inverse of the last frame's
 * real duration.
 */
#include "services/gm/zep_gm_fps_sampler.hpp"

#include "core/coroutine_controller.hpp"
#include "engine/time/time.hpp"

using namespace Engine;

namespace ZephyrGM {

void ZepGmFpsSampler::TakeSample(int count, int samplesPerSecond, Callback<float> completion) {
    ZephyrCoroutine::CoroutineController::StartCoroutine(this, Sample(count, samplesPerSecond, std::move(completion)));
}

Routine ZepGmFpsSampler::Sample(int count, int samplesPerSecond, Callback<float> completion) {
    // With 60, 60, 60 and 10 the mean is 47.5 and the deviation about 21.7, so the 10 is dropped
    // and the result is 60.
    constexpr double KeptDeviations = 1;
    std::vector<float> snapshots;
    // A count of zero or less takes no snapshot and gives 0.
    while (std::ssize(snapshots) < count) {
        co_await RealSeconds(1.0f / static_cast<float>(samplesPerSecond));
        if (Time::RealDelta() > 0)
            snapshots.push_back(1 / Time::RealDelta());
    }
    completion(static_cast<float>(Mean(SkipOutliers(snapshots, KeptDeviations, std::identity{}), std::identity{})));
}

} // namespace ZephyrGM
