#pragma once

#include "engine/scene/event.hpp"
#include "services/gm/zep_gm_fps_sampler.hpp"
#include "services/gm/zep_gm_game_settings.hpp"
#include "services/json_reading.hpp"

namespace ZephyrGM {

/// Picks a render quality from 1 to 10 for the device: the stored one, else the tracker's, else one from a quick
/// measurement. It begins after the handshake, and only if the tracker allows it.
class ZepGmLiveTune : public Engine::Tracked {
public:
    enum class LiveTuneSource { None = 0, Remote = 1, Runtime = 2 };
    static constexpr int LowestQuality = 1;
    static constexpr int HighestQuality = 10;

    ZepGmLiveTune();
    virtual ~ZepGmLiveTune() = default;

    Engine::Event<int> QualitySettingsApplied;
    /// With the final quality, its frame rate and where it came from.
    Engine::Event<int, int, LiveTuneSource> TuningCompleted;

    /// Both the stored switch and the tracker's.
    bool IsLiveTuneEnabled() const;
    void SetIsLiveTuneEnabled(bool isEnabled);
    bool IsTuningCompleted() const { return _isTuningCompleted; }
    /// The resolution when tuning began.
    int InitialWidth() const { return _initialWidth; }
    int InitialHeight() const { return _initialHeight; }

    void LoadConfig();
    bool ApplyLocalConfig();
    bool ApplyRemoteConfig(const Json& reply);
    bool ApplyConfig(int quality);
    bool CanBeTuned() const;
    void QuickTune();

    // The step search: take a snapshot while the game is busy, apply its result when a change will not disturb, and
    // repeat until tuning is completed.

    void TakeSnapshot(int seconds);
    void ApplyResult();

    virtual void SetQualitySetting(int quality);
    void SetFinalQualitySetting(int quality);
    void ApplyQualitySetting(int quality);
    static int CalculateQualitySetting(float averageFps, int targetFps);
    void RecordSample(int quality, float averageFps);
    void ReportPerformance(int quality, int initialFps, int finalFps);

private:
    struct Sample {
        int quality;
        float fps;
    };

    void Begin(const Json& reply, const ZepGmGameSettings& gameSettings);
    void OnQuickTuneSampled(float averageFps);
    void OnSnapshotSampled(float averageFps);
    void TakeSearchStep(float ratio, float increase);
    int MidwayQuality(int nudge) const;
    bool HasSample(int quality) const;

    ZepGmFpsSampler _fpsSampler;
    /// In the order in which they were measured.
    std::vector<Sample> _previousSamples;
    LiveTuneSource _source = LiveTuneSource::None;
    bool _isLiveTuneEnabledFromGameSettings = false;
    bool _isTuningCompleted = false;
    bool _isConfigApplied = false;
    bool _waitingForApplyResult = false;
    int _initialWidth = 0;
    int _initialHeight = 0;
    int _receivedQualitySetting = 0;
    int _previousQualitySetting = HighestQuality;
    int _currentQualitySetting = HighestQuality;
    int _targetFps = 60;
    // Negative until measured.
    int _initialFps = -1;
    float _fpsOnPreviousSnapshot = -1;
    float _fpsOnLastSnapshot = -1;
};

} // namespace ZephyrGM
