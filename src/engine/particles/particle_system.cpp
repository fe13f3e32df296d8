/*
 * Simulates short-lived particles and hands them to the draw list. Play and Step create them
 * through Emit; Step also ages, moves and removes them, and Submit adds an entry for each one
 * left. Local particles are stored in the object's space and get its matrix in Submit. The others
 * get it once, in Emit, and no longer follow the object.
 */
#include "engine/particles/particle_system.hpp"

#include "engine/render/draw_list.hpp"
#include "engine/scene/scene.hpp"
#include "engine/time/time.hpp"

namespace Engine {
namespace {

RandomStream scatter;

float Draw(Range range) {
    return scatter.Float(range.least, range.most);
}

Vec3 WithinCone(Vec3 axis, float degrees) {
    // Drawing the height evenly, not the angle, spreads directions evenly over the cap of the
    // sphere. For 60 degrees the height runs from 0.5 to 1; for 0 it is 1, straight along the
    // axis.
    const float height = scatter.Float(std::cos(glm::radians(degrees)), 1);
    const Vec3 around = AngleAxis(scatter.Float(0, 360), Axis::Up) * Axis::Right;
    return RotationBetween(Axis::Up, axis) * (Axis::Up * height + around * std::sqrt(1 - height * height));
}

} // namespace

// The base class is initialised before _settings, so the material is read before settings is moved
// from.
ParticleSystem::ParticleSystem(ParticleSettings settings)
    : Renderer(settings.material), _settings(std::move(settings)) {}

void ParticleSystem::Play() {
    for (int count = 0; count < _settings.burst; ++count)
        Emit();
    _isEmitting = _settings.perSecond > 0;
    _emittedSeconds = 0;
}

void ParticleSystem::OnEnable() {
    if (_settings.playsOnEnable)
        Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::StepAll() {
    for (const Ref<ParticleSystem>& system : Scene::Every<ParticleSystem>()) {
        if (system->IsRunning() && system->IsPlaying())
            system->Step(Time::Delta());
    }
}

void ParticleSystem::Step(float seconds) {
    // With an exponential, the speed lost to drag does not depend on how the time is cut into
    // steps.
    const float kept = std::exp(-_settings.drag * seconds);
    const float fall = _settings.gravity * SpaceScale() * seconds;
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept - Axis::Up * fall;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.seconds; });

    if (!_isEmitting)
        return;
    // The fraction still owed is carried over: at 100 a second and steps of 0.016 seconds,
    // starting from 0, the first step owes 1.6 and emits 1, the next owes 2.2 and emits 2.
    _owed += _settings.perSecond * seconds;
    // Emitting after the loop above leaves new particles at age 0 and at their starting place
    // until the next step.
    for (int due = static_cast<int>(_owed); due > 0; --due)
        Emit();
    _owed = glm::fract(_owed);
    _emittedSeconds += seconds;
    _isEmitting = _settings.emitSeconds <= 0 || _emittedSeconds < _settings.emitSeconds;
}

void ParticleSystem::Emit() {
    const float scale = SpaceScale();
    const Mat4 space = _settings.isLocal ? Mat4{} : Object().WorldMatrix();
    const Vec3 inBox{Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f})};
    const Vec3 direction =
        (_settings.isLocal ? Quat{} : Object().Rotation()) * WithinCone(_settings.direction, _settings.spreadDegrees);
    // The initialisers run in the order written, which fixes the order of draws from scatter. The
    // list of colours must not be empty.
    _particles.push_back({.position = space * Vec4{inBox * _settings.startBox, 1},
                          .velocity = direction * Draw(_settings.speed) * scale,
                          .spinAxis = _settings.mesh ? scatter.OnUnitSphere() : Axis::Forward,
                          .color = scatter.Pick(_settings.colors),
                          .size = Draw(_settings.size) * scale,
                          .spin = Draw({-_settings.spin, _settings.spin}),
                          .firstAngle = _settings.spin > 0 ? Draw({0, 360}) : 0,
                          .seconds = Draw(_settings.seconds)});
}

void ParticleSystem::Submit(DrawList& list) {
    constexpr float VanishesFromShare = 0.65f;
    if (_particles.empty())
        return;
    const Mesh* mesh = _settings.mesh ? _settings.mesh.get() : UnitSquare().get();
    const Quat facing = _settings.mesh ? Quat{} : list.EyeRotation();
    const Mat4 space = _settings.isLocal ? Object().WorldMatrix() : Mat4{};
    const float depth = list.DepthOf(space * Vec4{_particles.front().position, 1});
    const bool isOpaque = material.blend == Blend::Opaque;
    for (const Particle& particle : _particles) {
        const float life = particle.age / particle.seconds;
        // This stays 1 for the first 65% of the life, is 0.5 at 82.5% and reaches 0 at the end.
        const float left = 1 - glm::smoothstep(VanishesFromShare, 1.0f, life);
        const float size = particle.size * Lerp(1.0f, _settings.growth, life) * (isOpaque ? left : 1);
        const Quat rotation = facing * AngleAxis(particle.firstAngle + particle.spin * particle.age, particle.spinAxis);
        list.AddAsIs({.mesh = mesh,
                      .material = &material,
                      .matrix = space * Compose(particle.position, rotation, Vec3{size}),
                      .color = particle.color.WithAlpha(particle.color.a * left),
                      .depth = depth});
    }
}

} // namespace Engine
