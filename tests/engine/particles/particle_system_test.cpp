/*
 * Runs one effect past its emission and its particles' two-second lives.
 */
#include "engine/particles/particle_system.hpp"
#include "support/world.hpp"

using namespace Engine;

namespace {

using Particles = WorldTest;

TEST_F(Particles, ComeAsABurstAndAStreamAndLiveOnAfterItStops) {
    auto& system = Scene::Create("effect").Add<ParticleSystem>(
        ParticleSettings{.burst = 10, .perSecond = 20, .emitSeconds = 1, .playsOnEnable = true, .seconds = {2}});
    world.Advance(1.5s);
    // The burst gives 10 and one second of stream 20; none is two seconds old yet.
    EXPECT_NEAR(system.ParticleCount(), 30, 1);
    world.Advance(1.6s);
    EXPECT_FALSE(system.IsPlaying());
}

} // namespace
