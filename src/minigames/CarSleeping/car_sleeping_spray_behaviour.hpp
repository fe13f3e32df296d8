/*
 * Starts the can's mist particles when a drag begins and stops them when it ends, so whoever
 * follows the finger needs no particle code of its own.
 */
#pragma once

#include "engine/particles/particle_system.hpp"
#include "game/game.hpp"

namespace Game::Minigames::CarSleeping::Scripts {

struct SprayValues {
    Ref<ParticleSystem> _sprayParticle;
};

/// The spray can's mist.
class CarSleepingSprayBehaviour : public Behaviour, public Wired<SprayValues> {
public:
    Ref<ParticleSystem> SprayParticle() const { return _sprayParticle; }
    void OnDragBegin() { _sprayParticle->Play(); }
    void OnDragEnd() { _sprayParticle->Stop(); }
};

} // namespace Game::Minigames::CarSleeping::Scripts
