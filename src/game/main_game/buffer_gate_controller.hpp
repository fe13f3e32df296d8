#pragma once

#include "game/main_game/char_controller.hpp"

namespace Game::Scripts::Controllers {

struct GateValues {
    /// True for a gate that gives a shield, and false for one that slows down.
    bool _imBuffer = false;
    /// Metres a second off the default speed.
    float _playerSpeedBoostValue = 5;
    float _speedBoostSecond = 5;
};

/// A gate that acts on the player alone.
class BufferGateController : public Behaviour, public Wired<GateValues> {
public:
    static inline Event<bool> HatBoost;

    Routine SpeedBoostStop(Ref<CharController> runner);

private:
    void OnTriggerEnter(Collider& other) override;
};

} // namespace Game::Scripts::Controllers
