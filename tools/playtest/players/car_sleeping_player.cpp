#include "art/faces.hpp"
#include "art/skeleton.hpp"
#include "engine/camera/camera.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/renderer.hpp"
#include "minigames/CarSleeping/car_sleeping_enemy_behaviour.hpp"
#include "playtest/players.hpp"

namespace Playtest {
namespace {

using Game::Minigames::CarSleeping::Scripts::CarSleepingEnemyBehaviour;

bool LooksAsleep(const CarSleepingEnemyBehaviour& passenger) {
    const Ref<SkinnedRenderer> body = passenger.Object().GetInChildren<SkinnedRenderer>();
    return body && body->material.texture == TextureOf(Face::Asleep);
}

/// The chest of the awake passenger that the camera has turned to: the nearest one in the middle of the view.
std::optional<Vec3> FacedChest() {
    constexpr Vec2 Middle{540, 1170};
    constexpr float MiddlePixels = 320;
    const Vec3 eye = Camera::Main()->Object().Position();
    std::optional<Vec3> best;
    float nearest = std::numeric_limits<float>::max();
    for (const Ref<CarSleepingEnemyBehaviour>& passenger : Scene::FindAll<CarSleepingEnemyBehaviour>()) {
        const Vec3 at = passenger->Object().Position() + Vec3{0, 0.85f, 0.1f};
        const float distance = glm::distance(at, eye);
        if (!LooksAsleep(*passenger) && Seat::Sees(at) && glm::distance(Seat::ScreenOf(at), Middle) < MiddlePixels &&
            distance < nearest) {
            nearest = distance;
            best = at;
        }
    }
    return best;
}

/// Whether the can's mist is in the air.
bool IsMisting() {
    const Ref<SceneObject> nozzle = Scene::FindNamed("Nozzle");
    const Ref<ParticleSystem> mist = nozzle ? nozzle->GetInChildren<ParticleSystem>() : Ref<ParticleSystem>{};
    return mist && mist->ParticleCount() > 0;
}

/// Steers the mist onto the passenger in view and holds it there until they sleep, in one press.
class CarSleepingPlayer : public LevelPlayer {
    /// How fast the thumb slides while it steers; the can goes at a pace of its own.
    static constexpr float ThumbPixelsPerSecond = 540;
    /// Of mist in the air, before the picture of it.
    static constexpr double SpraySeconds = 0.5;

    void Play(Seat& seat) override {
        if (!FacedChest() || !HasViewSettled(seat))
            return seat.Wait(0.3f);
        Press(seat, {540, 700});
        double mistSince = Time::RealNow();
        while (const std::optional<Vec3> chest = FacedChest()) {
            if (!IsMisting())
                mistSince = Time::RealNow();
            seat.Shot(Time::RealNow() - mistSince > SpraySeconds ? "spray" : "play");
            Steer(seat, *chest);
            if (seat.Pointer().y > 1600 || seat.Pointer().y < 300 || seat.Pointer().x < 150 || seat.Pointer().x > 930) {
                seat.Release();
                Press(seat, {540, 900});
            }
        }
    }

    /// Whether the view has stopped turning, a moment on: the can works only once the camera faces its passenger.
    static bool HasViewSettled(Seat& seat) {
        const Quat was = Camera::Main()->Object().Rotation();
        seat.Wait(0.15f);
        return glm::dot(was, Camera::Main()->Object().Rotation()) > 0.99999f;
    }

    static void Press(Seat& seat, Vec2 at) {
        seat.Press(at);
        seat.DragTo(at + Vec2{0, 40}, 0.1f);
    }

    /// One frame's slide of the thumb, the way that takes the mist onto the chest. On target the thumb rests, unless
    /// the can has not begun to spray: then it stirs.
    void Steer(Seat& seat, Vec3 chest) {
        const Ref<SceneObject> nozzle = Scene::FindNamed("Nozzle");
        // Where the mist passes nearest to the chest.
        const Vec3 from = nozzle->Position();
        const Vec3 landing = from + nozzle->Forward() * glm::dot(chest - from, nozzle->Forward());
        const Vec2 aside = Seat::ScreenOf(chest) - Seat::ScreenOf(landing);
        const bool isOnTarget = glm::distance(landing, chest) < 0.08f;
        if (isOnTarget && IsMisting())
            return seat.Frame();
        const Vec2 way = !isOnTarget && glm::length(aside) > 1 ? Normalized(aside) : Vec2{_stir = -_stir, 0};
        seat.MoveTo(seat.Pointer() + way * ThumbPixelsPerSecond * Seat::FrameSeconds());
    }

    float _stir = 1;
};

} // namespace

std::unique_ptr<LevelPlayer> MakeCarSleepingPlayer() {
    return std::make_unique<CarSleepingPlayer>();
}

} // namespace Playtest
