#pragma once

#include "art/palette.hpp"
#include "engine/particles/particle_system.hpp"

/// Particle effects, sized for a figure; scale their object for anything else. Each is a burst that waits for `Play`,
/// unless it says otherwise.
namespace Art::Effects {

/// Shot upwards, and flutters down for some seconds.
ParticleSettings Confetti();
/// Drops of paint: red is what toys bleed.
ParticleSettings PaintSplash(Rgba color = Palette::Stop);
ParticleSettings WaterSplash();
/// Low puffs, as under landing feet.
ParticleSettings Dust();
/// A cloud large enough to hide a change.
ParticleSettings Poof();
ParticleSettings Sparkles(Rgba color = Palette::Sunflower);
/// Goes off along +z each time that its object is activated.
ParticleSettings MuzzleFlash();
/// Coins thrown up like a fountain.
ParticleSettings CoinFountain();

/// The same effect, going off whenever its object is activated.
ParticleSettings OnActivation(ParticleSettings effect);
/// The same particles as an endless stream, which flows while its object is active.
ParticleSettings Stream(ParticleSettings effect, float perSecond);

} // namespace Art::Effects

namespace Art {

ParticleSystem& AddEffect(SceneObject& parent, ParticleSettings effect, const Placement& placement = {});

} // namespace Art
