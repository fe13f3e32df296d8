#pragma once

#include "engine/math/random.hpp"
#include "engine/render/renderer.hpp"

namespace Engine {

/// A number drawn anew for each particle.
struct Range {
    float least;
    float most = least;
};

struct ParticleSettings {
    /// Each particle is this mesh, tumbling; without one, a square that faces the camera. Opaque meshes are the
    /// cheapest: all systems that share one are a single draw call.
    MeshPtr mesh;
    Material material;
    /// Each particle takes one of these.
    std::vector<Rgba> colors{Colors::White};

    /// Let out at once by `Play`.
    int burst = 0;
    /// Let out evenly after `Play`, for `emitSeconds`; or until `Stop`, if that is 0.
    float perSecond = 0;
    float emitSeconds = 0;
    bool playsOnEnable = false;
    /// Particles fly, and fall, in the object's own space, and so move with it.
    bool isLocal = false;

    /// Particles start within this box around the object, and leave within a cone around a local direction.
    Vec3 startBox;
    Vec3 direction = Axis::Up;
    float spreadDegrees = 30;
    Range speed{2};
    Range seconds{1};
    Range size{0.2f};
    /// Its size at the end of its life, as a share of the first; what is opaque also shrinks away, the rest fades.
    float growth = 1;
    /// Degrees a second, at most.
    float spin = 0;
    /// Metres a second squared, downwards.
    float gravity = 0;
    /// The rate, per second, at which speed dies away.
    float drag = 0;
};

/// Lets out short-lived particles, which fly through the world on game time. Sizes and speeds follow the object's
/// scale.
class ParticleSystem : public Renderer {
public:
    explicit ParticleSystem(ParticleSettings settings);

    void Play();
    /// Those already out live on.
    void Stop() { _isEmitting = false; }
    void Clear() { _particles.clear(); }
    bool IsPlaying() const { return _isEmitting || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    void Submit(DrawList& list) override;
    /// For `Application`.
    static void StepAll();

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Vec3 spinAxis;
        Rgba color;
        float size;
        float spin;
        float firstAngle;
        float seconds;
        float age = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Step(float seconds);
    void Emit();
    float SpaceScale() const { return _settings.isLocal ? 1 : Object().Scale().y; }

    ParticleSettings _settings;
    std::vector<Particle> _particles;
    bool _isEmitting = false;
    float _emittedSeconds = 0;
    float _owed = 0;
};

} // namespace Engine
