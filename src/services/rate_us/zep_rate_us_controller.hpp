#pragma once

#include "services/remote_settings/remote_variable.hpp"

namespace ZephyrRateUs {

/// Asks the store for its review prompt after the first few level ends, and from then on at an interval.
class ZepRateUsController {
public:
    // All three exist from `Initialize` on. The two numbers count level ends; 0 means never.

    static inline std::optional<ZephyrGM::RemoteSettings::RemoteInt> RateUsInterval;
    static inline std::optional<ZephyrGM::RemoteSettings::RemoteBool> RateUsEnabled;
    static inline std::optional<ZephyrGM::RemoteSettings::RemoteInt> RateUsInitialThreshold;

    /// A load-time hook, for after the scene.
    static void Initialize();
    /// Counts one level end, and starts the prompt if it is due and the tracker has answered in this run. An attempt
    /// that fails is not repeated before the next one is due.
    static void ShowRateUs();
};

} // namespace ZephyrRateUs
