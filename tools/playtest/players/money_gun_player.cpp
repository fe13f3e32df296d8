#include "minigames/MoneyGun/money_gun_victim_controller.hpp"
#include "playtest/players.hpp"

namespace Playtest {
namespace {

using Game::Minigames::MoneyGun::Scripts::MoneyGunVictimController;

const Vec2 Thumb{540, 700};

/// The chest of each victim whose bar still shows over its head.
std::vector<Vec3> PoorChests() {
    std::vector<Vec3> chests;
    for (const Ref<MoneyGunVictimController>& victim : Scene::FindAll<MoneyGunVictimController>()) {
        const Ref<SceneObject> bar = victim->Object().FindChild("Bar");
        const Vec3 chest = victim->Object().Position() + Vec3{0, 1.1f, 0};
        if (bar && bar->IsActive() && Seat::Sees(chest))
            chests.push_back(chest);
    }
    return chests;
}

/// Holds the stream on and steers the gun by eye: it drags the way from where the notes go to the victim nearest them.
class MoneyGunPlayer : public LevelPlayer {
    void Play(Seat& seat) override {
        const std::vector<Vec3> chests = PoorChests();
        const Ref<SceneObject> muzzle = Scene::FindNamed("Magazine");
        if (chests.empty() || !muzzle)
            return seat.Wait(0.3f);
        if (chests.size() < _poorSeen) {
            seat.Wait(0.4f);
            seat.Shot("rich");
        }
        _poorSeen = chests.size();
        if (!seat.IsPressing()) {
            // The first time, long enough to take in the hint.
            seat.Wait(_steps == 0 ? seat.whim.Float(0.6f, 1.0f) : seat.whim.Float(0.2f, 0.5f));
            seat.Press(Thumb);
        }
        const Vec3 target = *std::ranges::min_element(chests, {}, [&](const Vec3& chest) {
            return glm::distance(Seat::ScreenOf(chest), Landing(*muzzle, chest));
        });
        const Vec2 error = Seat::ScreenOf(target) - Landing(*muzzle, target);
        constexpr float Gain = 0.25f;
        constexpr float MostPixels = 70;
        Vec2 step = glm::length(error) > 10 ? error * Gain : Vec2{_wiggle = -_wiggle, 0};
        if (glm::length(step) > MostPixels)
            step = Normalized(step) * MostPixels;
        seat.MoveTo(seat.Pointer() + step);
        if (++_steps == 40)
            seat.Shot("stream");
        const Vec2 at = seat.Pointer();
        if (at.x < 60 || at.x > 1020 || at.y < 250 || at.y > 2100) {
            seat.Release();
            seat.Press(Thumb);
        }
    }

    /// Where the notes pass at the distance of `chest`, on the screen.
    static Vec2 Landing(const SceneObject& muzzle, Vec3 chest) {
        const float reach = glm::distance(muzzle.Position(), chest);
        return Seat::ScreenOf(muzzle.Position() + muzzle.Right() * reach);
    }

    std::size_t _poorSeen = 0;
    int _steps = 0;
    float _wiggle = 2;
};

} // namespace

std::unique_ptr<LevelPlayer> MakeMoneyGunPlayer() {
    return std::make_unique<MoneyGunPlayer>();
}

} // namespace Playtest
