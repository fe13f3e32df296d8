#pragma once

#include "game/main_game/watcher_base.hpp"

namespace Game::Minigames::ShootVictims::Controller {

class ShootVictimsProjectileController;

struct ShootVictimsWatcherValues {
    Ref<ShootVictimsProjectileController> _shootVictimsProjectileController;
};

/// This level's doll. It stays on red, frozen, until the first touch; a red phase then lasts at least its drawn time,
/// and as long as one of its victims is neither shot nor over the line.
class ShootVictimsWatcherController : public WatcherBase, public Wired<ShootVictimsWatcherValues> {
public:
    /// With the new light, and the game seconds that its phase is to last.
    static inline Event<LightType, float> OnLightChanged;
    static inline Ref<ShootVictimsWatcherController> Instance;

private:
    void OnStart() override { Instance = this; }
    void OnEnable() override;
    void OnDisable() override;
    bool HasTargets() const override;
    void Announce(LightType light, float duration) override { OnLightChanged.Raise(light, duration); }
    void OnFirstPointerDown();
};

} // namespace Game::Minigames::ShootVictims::Controller
