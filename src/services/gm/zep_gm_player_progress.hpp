#pragma once

#include "engine/routine/routine.hpp"
#include "engine/scene/ref.hpp"
#include "services/gm/player_progress.hpp"

namespace ZephyrGM {

/// Times the player's steps (from the first launch to the first level, then each level) and uploads the finished
/// ones. A step is in the preference store from the moment it finishes until the tracker has it.
class ZepGmPlayerProgress : public Engine::Tracked {
public:
    /// When persistent, the time of an unfinished step outlasts the run.
    explicit ZepGmPlayerProgress(bool isPersistent);

    // Without a level or a name, these address the stored level, which each success raises by one.

    void StartProgress();
    void StartProgress(int level);
    void StartProgress(const std::string& stepName);
    /// `status` is 1 for a success and 0 for a failure.
    void StopProgress(int status);
    void StopProgress(int level, int status);
    void StopProgress(const std::string& stepName, int status);
    void PauseProgress();
    void PauseProgress(int level);
    void PauseProgress(const std::string& stepName);
    void ResumeProgress();
    void ResumeProgress(int level);
    void ResumeProgress(const std::string& stepName);

    void SendProgress();

private:
    PlayerProgress* FindRunning(const std::string& stepName);
    /// Logs an error when there is none.
    PlayerProgress* GetNonFinalizedProgress(const std::string& stepName);
    void SetTimersPaused(bool isPaused);
    void HandOver(const PlayerProgress& step);
    void AdmitWaitingSteps();
    void StoreFinished() const;
    void StoreRunning() const;

    Engine::Routine Upload(std::string progress);
    void SendAfterHandshake();
    void DiscardAll();
    void ForgetUploaded();

    PlayerProgressCollection _running;
    PlayerProgressCollection _finished;
    /// Finished while an upload was in flight.
    std::vector<PlayerProgress> _waiting;
    bool _isPersistent;
    bool _isAwaitingHandshake = false;
};

} // namespace ZephyrGM
