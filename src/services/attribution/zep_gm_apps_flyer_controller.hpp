#pragma once

#include "core/singleton_behaviour.hpp"
#include "engine/scene/event.hpp"
#include "sdk/attribution/attribution.hpp"
#include "services/ads/ad_results.hpp"
#include "services/gm/zep_gm_idfa_controller.hpp"

namespace ZephyrGMAppsFlyer {

struct AttributionValues {
    /// The SDK's developer key. A secret: it goes to the SDK and nowhere else.
    std::string DevToken;
};

/// The bridge to the attribution service. It reports the first session and what the ads do, and passes on to the
/// tracker where the installation came from.
class ZepGMAppsFlyerController : public ZephyrUtils::SingletonBehaviour<ZepGMAppsFlyerController>,
                                 public Sdk::ConversionListener,
                                 public Engine::Wired<AttributionValues> {
public:
    /// With whether the conversion data had a status.
    Engine::Event<bool> DeeplinkCheckCompleted;

    /// Also true while the status is not known.
    bool IsDeeplinkSession() const { return _afStatus != "Organic"; }
    bool IsDeeplinkCheckCompleted() const { return _isDeeplinkCheckCompleted; }
    void SetIsDeeplinkCheckCompleted(bool isCompleted);

    static void Report(const std::string& eventName, const Sdk::AppsFlyer::EventValues& values = {});
    /// Takes note that the system's consent prompt has come up, on a platform that has one.
    void OnNativeAuthorizationInitiated(bool atStart, bool isInitial, int count);

    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;

private:
    void OnAwake() override {}
    void OnStart() override;
    void StartSdk();
    void SetAttribution(std::string status);
    void OnAuthorizationStatusChanged(ZephyrGM::Models::IDFAAuthorizationStatus status);
    void ReportAuthorization(const std::string& decision);

    std::string _afStatus;
    bool _isDeeplinkCheckCompleted = false;
};

/// Adds the object that carries the bridge.
Engine::SceneObject& AddAttribution(Engine::SceneObject& parent, AttributionValues values);

} // namespace ZephyrGMAppsFlyer
