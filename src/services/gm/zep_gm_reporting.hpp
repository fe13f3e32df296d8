#pragma once

#include "services/gm/zep_gm_idfa_controller.hpp"
#include "services/gm/zep_gm_session_reporting.hpp"

namespace ZephyrGM {

/// Counts ad watches, and uploads the player's attributes. While an upload runs, another of its kind is refused.
class ZepGmReporting : public Engine::Tracked {
public:
    ZepGmReporting();

    void SaveAdWatched(const Models::UpdateSession::ImpressionData& impression) {
        _zepGmSessionReporting.SaveAdWatched(impression);
    }
    void SaveAdWatched(ZephyrUtils::Models::AdFormat format) { _zepGmSessionReporting.SaveAdWatched(format); }

    // These three retry until they arrive, and arrive once for each installation.

    /// Uploads `ZepGmConfig::ConversionData`. Does nothing before the handshake.
    void UpdatePlayerAttribution();
    void UpdatePushToken(const std::string& pushToken, const std::string& oneSignalId);
    void UpdatePlayerAdvertisingId(bool skipAlreadySentCheck);

    /// Is not retried. The callback is told whether it arrived; before the handshake it never runs.
    void UpdateAbTestAttributes(int abTestId, int abTestGroup, Engine::Callback<bool> callback = {});

    void OnAdvertisingIdReceived();
    void OnAuthorizationStatusChanged(Models::IDFAAuthorizationStatus status);

private:
    Engine::Routine UpdatePlayerAttributionRoutine();
    Engine::Routine UpdatePushTokenRoutine(std::string pushToken, std::string oneSignalId);
    Engine::Routine ReportAdvertisingIdCoroutine(bool skipAlreadySentCheck);

    ZepGmSessionReporting _zepGmSessionReporting;
};

} // namespace ZephyrGM
