#include "art/faces.hpp"
#include "art/skeleton.hpp"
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

/// The chest of the awake passenger nearest the middle of the screen: the one that the camera has turned to.
std::optional<Vec3> FacedChest() {
    constexpr Vec2 Middle{540, 1170};
    std::optional<Vec3> best;
    float nearest = 400;
    for (const Ref<CarSleepingEnemyBehaviour>& passenger : Scene::FindAll<CarSleepingEnemyBehaviour>()) {
        const Ref<SceneObject> chest = passenger->Object().FindChild("Spine2");
        const Vec3 at = chest ? chest->Position() : passenger->Object().Position() + Vec3{0, 0.9f, 0};
        const float distance = glm::distance(Seat::ScreenOf(at), Middle);
        if (!LooksAsleep(*passenger) && Seat::Sees(at) && distance < nearest) {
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
        const float reach = glm::distance(nozzle->Position(), *chest);
        const Vec2 landing = Seat::ScreenOf(nozzle->Position() + nozzle->Forward() * reach);
        const Vec2 aside = Seat::ScreenOf(*chest) - landing;
        const Vec2 step = glm::length(aside) > 12 ? Normalized(aside) * 9.0f : Vec2{_wiggle = -_wiggle, 0};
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
