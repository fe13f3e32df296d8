#pragma once

#include "game/main_game/projectile.hpp"
#include "game/main_game/watcher_base.hpp"

namespace Game::Scripts::Controllers {

struct GunValues {
    /// At least one.
    std::vector<Ref<Projectile>> _projectileList;
    float _fireDuration = 0.1f;
};

/// A simpler shooter with a pool of its own: its grace is on real time, and it shoots in the order of marking. An
/// animator on its object runs during red.
class GunController : public Behaviour, public Wired<GunValues> {
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnLightChanged(LightType light, float duration);

    LightType _currentLightType = LightType::Green;
    double _fireTime = 2;
    bool _canKill = false;
};

} // namespace Game::Scripts::Controllers
