#pragma once

#include "core/ad_format.hpp"
#include "engine/routine/routine_runner.hpp"
#include "services/gm/session_data.hpp"
#include "services/gm/stopwatch.hpp"

namespace ZephyrGM {

/// Tells the tracker how long the player played and which ads were seen. Time and impressions are packed into keyed
/// records, the records delivered, and their keys confirmed; at every stage they wait in the preference store.
class ZepGmSessionReporting : public Engine::Tracked {
public:
    ZepGmSessionReporting();

    void SaveAdWatched(const Models::UpdateSession::ImpressionData& impression);
    void SaveAdWatched(ZephyrUtils::Models::AdFormat format);
    /// Adds the seconds to the stored play time if asked to, and reports all that is stored if that is possible now.
    void ReportSession(int durationSeconds, bool addToStored);
    /// Confirms the keys of the delivered records.
    void NotifyServerWithKeys();

private:
    struct AdCounts {
        int rewarded = 0;
        int interstitial = 0;
        int banner = 0;
    };

    void OnGateOpened();
    void OnHandshake();
    void OnNativePromptShown(bool atStart, bool isInitial, int count);
    void HandleTimerAndReportSession(bool stop);

    void StartIntervalRoutine();
    Engine::Routine ReportInIntervals();
    Engine::Routine ReportSessionForNewMarketing(bool wasTimeAdded);
    void ReportSessionForLegacyMarketing();
    Engine::Routine ConfirmKeys();

    Stopwatch _stopwatch;
    Engine::RoutineHandle _intervalRoutine;
    Engine::RoutineHandle _report;
    /// Since the last legacy report.
    AdCounts _adCounts;
};

} // namespace ZephyrGM
