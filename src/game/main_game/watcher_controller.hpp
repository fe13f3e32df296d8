#pragma once

#include "game/main_game/watcher_base.hpp"

namespace Game::Scripts::Controllers {

/// The main game's watcher. It starts a second after it is first enabled, and holds red until the marked are shot.
class WatcherController : public WatcherBase {
public:
    /// With the new light, and the game seconds that its phase is to last.
    static inline Event<LightType, float> OnLightChanged;
    static inline Ref<WatcherController> Instance;

    static bool IsRed() { return Instance && Instance->GetCurrentLightType() == LightType::Red; }

private:
    void OnEnable() override;
    bool HasTargets() const override;
    void Announce(LightType light, float duration) override { OnLightChanged.Raise(light, duration); }
    Routine WaitToStart();
};

} // namespace Game::Scripts::Controllers
