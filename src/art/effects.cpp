/*
 * Describes the game's particle effects as plain settings and attaches them to the scene. Each
 * effect function returns a fresh `ParticleSettings`, which a caller may pass through
 * `OnActivation` or `Stream` to change when it emits, and then to `AddEffect`, which creates the
 * object that plays it. Some effects start from another one and overwrite part of it, so an edit
 * to `PaintSplash` or `Dust` also reaches `WaterSplash` or `Poof`. Meshes are built once and
 * shared.
 */
#include "art/effects.hpp"

#include "art/props.hpp"
#include "art/shapes.hpp"

namespace Art::Effects {
namespace {

// A coarse ball one unit across. The static is built on the first call and shared by several
// effects; the reference stays valid for the rest of the program.
const MeshPtr& Drop() {
    static const MeshPtr mesh = Shapes::Sphere(0.5f, 7).Build();
    return mesh;
}

const MeshPtr& Star() {
    static const MeshPtr mesh = Shapes::Slab(Shapes::StarOutline(0.5f, 0.22f, 4), 0.14f, 0.05f).Build();
    return mesh;
}

} // namespace

// The strips are flat and tumble, so the material is two-sided: otherwise a strip would vanish
// whenever its back came round.
ParticleSettings Confetti() {
    static const MeshPtr strip = Shapes::Ground({1, 0.55f}).Build();
    return {
        .mesh = strip,
        .material = {.glow = 0.6f, .isTwoSided = true, .takesFog = false},
        .colors = {Palette::Sunflower, Palette::Coral, Palette::Sky, Palette::Violet, Palette::Mint, Palette::Cream},
        .burst = 90,
        .spreadDegrees = 24,
        .speed = {4, 15},
        .seconds = {2.2f, 3.2f},
        .size = {0.12f, 0.2f},
        .spin = 620,
        .gravity = 3.6f,
        .drag = 2};
}

ParticleSettings PaintSplash(Rgba color) {
    return {.mesh = Drop(),
            .material = {.glow = 0.4f},
            .colors = {color, color.Lighter(0.15f), color.Darker(0.12f)},
            .burst = 18,
            .spreadDegrees = 80,
            .speed = {2, 5.5f},
            .seconds = {0.4f, 0.75f},
            .size = {0.12f, 0.3f},
            .gravity = 13};
}

// Keeps the mesh, glow and gravity of `PaintSplash`, along with its three shades, here of a pale
// sky blue; white is appended as a fourth colour rather than replacing them.
ParticleSettings WaterSplash() {
    ParticleSettings splash = PaintSplash(Palette::Sky.Lighter(0.45f));
    splash.colors.push_back(Colors::White);
    splash.burst = 46;
    splash.startBox = {1, 0, 1};
    splash.spreadDegrees = 32;
    splash.speed = {3, 9};
    splash.seconds = {0.7f, 1.2f};
    splash.size = {0.18f, 0.45f};
    return splash;
}

ParticleSettings Dust() {
    return {.mesh = Drop(),
            .material = {.glow = 0.4f},
            .colors = {Palette::Cream, Colors::White},
            .burst = 9,
            .startBox = {0.4f, 0, 0.4f},
            .spreadDegrees = 88,
            .speed = {0.8f, 2.2f},
            .seconds = {0.3f, 0.5f},
            .size = {0.14f, 0.26f},
            .growth = 1.5f,
            .drag = 4};
}

// Keeps the colours, growth and drag of `Dust`. The start box gains height and the spread opens to
// 180 degrees, so the puffs fill a volume and fly in all directions instead of staying low.
ParticleSettings Poof() {
    ParticleSettings cloud = Dust();
    cloud.burst = 22;
    cloud.startBox = {0.5f, 1, 0.5f};
    cloud.spreadDegrees = 180;
    cloud.speed = {1.5f, 3.5f};
    cloud.seconds = {0.45f, 0.75f};
    cloud.size = {0.35f, 0.6f};
    return cloud;
}

// The negative gravity makes the stars drift upwards, against the pull that the positive values
// give elsewhere.
ParticleSettings Sparkles(Rgba color) {
    return {.mesh = Star(),
            .material = {.glow = 0.85f},
            .colors = {color, color.Lighter(0.5f), Colors::White},
            .burst = 14,
            .startBox = Vec3{0.6f},
            .spreadDegrees = 180,
            .speed = {1.5f, 4},
            .seconds = {0.5f, 0.9f},
            .size = {0.18f, 0.36f},
            .spin = 300,
            .gravity = -1,
            .drag = 3.5f};
}

// Sets `playsOnEnable` itself, so it needs no `OnActivation`. The drag is the strongest of these
// effects: the puffs leave fast and stop close to the muzzle.
ParticleSettings MuzzleFlash() {
    return {.mesh = Drop(),
            .material = {.glow = 0.4f},
            .colors = {Palette::Sunflower, Palette::Sunflower.Lighter(0.5f), Colors::White, Palette::Coral},
            .burst = 12,
            .playsOnEnable = true,
            .direction = Axis::Forward,
            .spreadDegrees = 38,
            .speed = {1.5f, 6},
            .seconds = {0.2f, 0.4f},
            .size = {0.14f, 0.3f},
            .growth = 1.6f,
            .drag = 7};
}

// Drag aside, a coin thrown straight up at the top speed of 8 is back at its starting height after
// 2 * 8 / 11, about 1.45 seconds, just inside the longest lifetime of 1.5. Raise the speed or
// lower the gravity, and coins disappear in mid-air.
ParticleSettings CoinFountain() {
    return {.mesh = Props::Coin(),
            .material = {.glow = 0.3f},
            .burst = 22,
            .spreadDegrees = 35,
            .speed = {4, 8},
            .seconds = {1, 1.5f},
            .size = {0.3f, 0.42f},
            .spin = 600,
            .gravity = 11};
}

// Works on its own copy, so the settings that the caller holds stay as they were.
ParticleSettings OnActivation(ParticleSettings effect) {
    effect.playsOnEnable = true;
    return effect;
}

// The burst is cleared so that activation starts an even flow without a first puff. `OnActivation`
// supplies the start, so no call to `Play` is needed.
ParticleSettings Stream(ParticleSettings effect, float perSecond) {
    effect.burst = 0;
    effect.perSecond = perSecond;
    return OnActivation(std::move(effect));
}

} // namespace Art::Effects

namespace Art {

// The effect gets a child object of its own, so its placement and scale leave the parent alone.
// Keep the returned reference for effects that wait for `Play`.
ParticleSystem& AddEffect(SceneObject& parent, ParticleSettings effect, const Placement& placement) {
    return parent.AddChild("Effect", placement).Add<ParticleSystem>(std::move(effect));
}

} // namespace Art
