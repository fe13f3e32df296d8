#include "art/faces.hpp"
#include "art/skeleton.hpp"
#include "engine/camera/camera.hpp"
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

/// Steers the mist onto the passenger in view and holds it there until they sleep.
class CarSleepingPlayer : public LevelPlayer {
    void Play(Seat& seat) override {
        const std::optional<Vec3> chest = FacedChest();
        if (!chest)
            return seat.Wait(0.3f);
        const Ref<SceneObject> nozzle = Scene::FindNamed("Nozzle");
        if (!seat.IsPressing()) {
            seat.Press({540, 700});
            seat.DragTo({540, 740}, 0.1f);
        }
        seat.Shot(_steps++ == 30 ? "spray" : "play");
        // Where the mist passes nearest to the chest.
        const Vec3 from = nozzle->Position();
        const Vec3 landing = from + nozzle->Forward() * glm::dot(*chest - from, nozzle->Forward());
        const Vec2 aside = Seat::ScreenOf(*chest) - Seat::ScreenOf(landing);
        const bool isOnTarget = glm::distance(landing, *chest) < 0.08f;
        const Vec2 step = isOnTarget || glm::length(aside) < 1 ? Vec2{_wiggle = -_wiggle, 0} : Normalized(aside) * 9.0f;
        seat.MoveTo(seat.Pointer() + step);
        if (seat.Pointer().y > 1600 || seat.Pointer().y < 300 || seat.Pointer().x < 150 || seat.Pointer().x > 930) {
            seat.Release();
            seat.Press({540, 900});
            seat.DragTo({540, 940}, 0.1f);
        }
    }

    int _steps = 0;
    float _wiggle = 1;
};

} // namespace

std::unique_ptr<LevelPlayer> MakeCarSleepingPlayer() {
    return std::make_unique<CarSleepingPlayer>();
}

} // namespace Playtest
