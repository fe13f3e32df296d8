#pragma once

#include "engine/scene/event.hpp"

#include <string>

namespace ZephyrUtils {

/// Watches whether a network is reachable, once a second of real time.
class InternetConnectionController {
public:
    /// With the new `HasConnection`, so true and false take turns.
    static inline Engine::Event<bool> StatusChanged;
    /// Milliseconds.
    static inline int PingTimeOutDuration = 100;
    /// The host that is pinged; set at launch from the deployment's settings.
    static inline std::string PingTarget;

    /// Takes the first reading within the call. Only the first call counts.
    static void Initialize();
    /// False until `Initialize`.
    static bool HasConnection();
    /// Runs `action` now, or else once when the connection comes.
    static void DoAfterConnectionAvailable(Engine::Action action);
    /// Tells whether the target answered in time. While a probe runs another is refused, and never calls back.
    static void PingGoogle(Engine::Callback<bool> callback);
};

} // namespace ZephyrUtils
