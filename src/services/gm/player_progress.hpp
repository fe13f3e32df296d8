#pragma once

#include "services/gm/stopwatch.hpp"

#include <string>
#include <vector>

namespace ZephyrGM {

/// One timed step, or the sum of several with the same name and result.
class PlayerProgress {
public:
    static constexpr int Success = 1;

    PlayerProgress() = default;
    /// Starts the timer.
    explicit PlayerProgress(std::string name);

    std::string stepName;
    int stepCount = 0;
    /// Whole seconds.
    int stepDuration = 0;
    int status = 0;

    std::string Key() const { return stepName + std::to_string(status); }
    void Pause() { _stopwatch.Stop(); }
    void Resume() { _stopwatch.Start(); }
    /// Stops the timer, and moves its time into `stepDuration`.
    void SaveDuration();
    void Finalize(int result);

private:
    Stopwatch _stopwatch;
};

/// Steps in the order in which they came.
struct PlayerProgressCollection {
    /// What a stored step is filed under: its name while it runs, its name and status once it is finished.
    enum class FiledBy { Name, Key };

    std::vector<PlayerProgress> ProgressList;

    /// Adds a finished step, to the entry with its key if there is one.
    void Merge(const PlayerProgress& step);
    /// A bare array, as the tracker takes it.
    std::string ToJson() const;

    /// The loaded steps' timers are stopped.
    static PlayerProgressCollection Load(std::string_view preferenceKey);
    /// With no steps, deletes the entry.
    void Store(std::string_view preferenceKey, FiledBy filing) const;
};

} // namespace ZephyrGM
