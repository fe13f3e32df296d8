#pragma once

#include "engine/scene/callback.hpp"
#include "engine/scene/per_run.hpp"

/// Stands in for the social network's SDK.
namespace Sdk::FB {

inline constexpr const char* Service = "social";

bool IsInitialized();
/// `onInitialized` runs at the next tick, whether or not it worked. `onHideGame` is told whether the game is shown.
void Init(Engine::Action onInitialized, Engine::Callback<bool> onHideGame);
void ActivateApp();

namespace Mobile {
void SetAdvertiserTrackingEnabled(bool isEnabled);
} // namespace Mobile

// For tests: the stand-in never fails, and has no screen of its own.

struct Script {
    bool initFails = false;
};
/// For one run.
inline Engine::PerRun<Script> script;
void SimulateOwnScreen(bool coversGame);

} // namespace Sdk::FB
