#pragma once

#include "engine/log/log.hpp"

namespace ZephyrAd::Runtime::AudienceNetwork {

/// The advertiser-tracking switch of one mediated network, which this platform does not have.
class FBAdSettingsNativeAccess {
public:
    static void SetAdvertiserTrackingEnabled(bool /*isEnabled*/) {
        Engine::Log::Warning("This method only works on real iOS device.");
    }
};

} // namespace ZephyrAd::Runtime::AudienceNetwork
