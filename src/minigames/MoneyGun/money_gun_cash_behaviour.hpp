#pragma once

#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider.hpp"
#include "game/game.hpp"

namespace Game::Minigames::MoneyGun::Scripts {

class MoneyGunPlayerController;

struct MoneyGunCashValues {
    Ref<ParticleSystem> _popParticle;
    Ref<ParticleSystem> _moneyParticle;
};

/// One banknote of the gun's pool: idle in the magazine, or fluttering through the courtyard with its trigger on.
/// A throw ends in one return, however it ends: at a victim, at the end of its flight, or both at once.
class MoneyGunCashBehaviour : public Behaviour, public Wired<MoneyGunCashValues> {
public:
    static constexpr float FlightSeconds = 1;
    /// Metres along the magazine's right, and the scatter around the end of the flight.
    static constexpr float FlightMetres = 5;
    static constexpr float ScatterMetres = 0.25f;
    /// About the note's own right, so that it flutters like paper.
    static constexpr float ShakeDegrees = 20;
    static constexpr float ShakeSeconds = 1;
    static constexpr int ShakeVibrato = 10;
    static constexpr float ShakeRandomness = 90;
    /// Real seconds between the pop and the note's return to the magazine.
    static constexpr float ReturnDelaySeconds = 0.1f;

    void ThrowCash();
    void ReturnThisCash();

    bool IsFlying() const { return _isFlying; }

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void PutBack();

    Ref<SceneObject> _returnParent;
    Ref<SceneObject> _flowParent;
    Ref<MoneyGunPlayerController> _moneyGunPlayerController;
    Ref<Collider> _collider;
    /// Thrown and not yet on its way back.
    bool _isFlying = false;
};

} // namespace Game::Minigames::MoneyGun::Scripts
