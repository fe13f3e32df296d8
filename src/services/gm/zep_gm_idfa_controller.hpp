#pragma once

#include "engine/scene/event.hpp"

namespace ZephyrGM {

namespace Models {
enum class IDFAAuthorizationStatus { NotNecessary = -1, NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };
} // namespace Models

/// The gate for the platform's consent to advertising tracking. Android has no such prompt: the status never changes,
/// and every attempt just runs the waiting callback.
class ZepGmIDFAController {
public:
    static inline Engine::Event<Models::IDFAAuthorizationStatus> AuthorizationStatusChanged;
    /// Asks the UI for the game's own pre-prompt; with "at start" and "is initial".
    static inline Engine::Event<bool, bool> IDFACustomUiAuthorizationInitiated;
    /// The system's prompt is being shown; with "at start", "is initial" and the count.
    static inline Engine::Event<bool, bool, int> IDFANativeUiAuthorizationInitiated;

    /// Load-time hook, for after the scene: creates the remote switches.
    static void Initialize();
    static Models::IDFAAuthorizationStatus IDFAAuthorizationStatus();
    static bool IsAuthorizationNeeded();

    static void TryToInitiateAuthorization(bool overrideInterval, bool atStart, Engine::Action callback = {});
    static void TriggerRequestAuthorization(bool atStart, bool isInitial);
    /// Counts once for each installation.
    static void RequestAuthorization(bool atStart, bool isInitial);
    /// Runs the waiting callback, if there is one, and forgets it.
    static void ExecuteCallback();

    // In the preference store.

    static bool IDFAAuthorizationRequested();
    static void SetIDFAAuthorizationRequested(bool isRequested);
    static bool IDFAAuthorizationInGameInitialShown();
    static void SetIDFAAuthorizationInGameInitialShown(bool isShown);
    static int IDFAAuthorizationTotalTryCount();
    static void SetIDFAAuthorizationTotalTryCount(int count);
};

} // namespace ZephyrGM
