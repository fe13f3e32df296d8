#pragma once

#include "engine/routine/routine.hpp"
#include "engine/scene/callback.hpp"

#include <cmath>
#include <vector>

namespace ZephyrGM {

/// Measures the frame rate, leaving out the odd hitch.
class ZepGmFpsSampler : public Engine::Tracked {
public:
    /// Gives the average to `completion`. While one measurement runs, another is refused.
    void TakeSample(int count, int samplesPerSecond, Engine::Callback<float> completion);

    /// Of the whole population; 0 for no items.
    template <class T>
    static double StandardDeviation(const std::vector<T>& items, auto selector) {
        const double mean = Mean(items, selector);
        return std::sqrt(Mean(items, [&](const T& item) { return std::pow(selector(item) - mean, 2); }));
    }

    /// The items that lie within `k` standard deviations of the mean, in their order.
    template <class T>
    static std::vector<T> SkipOutliers(std::vector<T> items, double k, auto selector) {
        // Items of two values lie exactly one deviation out, and rounding must not drop them all.
        constexpr double Slack = 1 + 1e-9;
        const double mean = Mean(items, selector);
        const double reach = k * StandardDeviation(items, selector) * Slack;
        std::erase_if(items, [&](const T& item) { return std::abs(selector(item) - mean) > reach; });
        return items;
    }

private:
    template <class T>
    static double Mean(const std::vector<T>& items, auto selector) {
        double sum = 0;
        for (const T& item : items)
            sum += selector(item);
        return items.empty() ? 0 : sum / static_cast<double>(items.size());
    }

    static Engine::Routine Sample(int count, int samplesPerSecond, Engine::Callback<float> completion);
};

} // namespace ZephyrGM
