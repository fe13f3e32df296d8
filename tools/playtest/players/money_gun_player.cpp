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

/// Holds the stream on and steers the gun by eye: it drags the way from where the notes go to the victim nearest them,
/// at a pace of its own whatever the frame rate. The level cannot be lost, so it plays the same way whatever it is
/// asked for.
class MoneyGunPlayer : public LevelPlayer {
    /// Of the way from where the notes go to the victim, every sixtieth of a second.
    static constexpr float SharePerSixtieth = 0.25f;
    static constexpr float MostPixelsPerSecond = 4200;
    static constexpr float StreamShotSeconds = 0.7f;

    void Play(Seat& seat) override {
        if (PoorChests().empty() || !Scene::FindNamed("Magazine"))
            return seat.Wait(0.3f);
        // The first time, long enough to take in the hint.
        seat.Wait(_heldSeconds == 0 ? seat.whim.Float(0.6f, 1.0f) : seat.whim.Float(0.2f, 0.5f));
        seat.Press(Thumb);
        while (Steer(seat)) {
        }
    }

    /// One frame of the held finger; false once there is nobody left to pay.
    bool Steer(Seat& seat) {
        const std::vector<Vec3> chests = PoorChests();
        const Ref<SceneObject> muzzle = Scene::FindNamed("Magazine");
        if (chests.empty() || !muzzle)
            return false;
        if (chests.size() < _poorSeen) {
            seat.Wait(0.4f);
            seat.Shot("rich");
        }
        _poorSeen = chests.size();
        const Vec3 target = *std::ranges::min_element(chests, {}, [&](const Vec3& chest) {
            return glm::distance(Seat::ScreenOf(chest), Landing(*muzzle, chest));
        });
        const Vec2 error = Seat::ScreenOf(target) - Landing(*muzzle, target);
        const float mostPixels = MostPixelsPerSecond * Time::RealDelta();
        Vec2 step = glm::length(error) > 10 ? error * Seat::ShareClosed(SharePerSixtieth) : Vec2{_wiggle = -_wiggle, 0};
        if (glm::length(step) > mostPixels)
            step = Normalized(step) * mostPixels;
        seat.MoveTo(seat.Pointer() + step);
        _heldSeconds += Time::RealDelta();
        if (_heldSeconds >= StreamShotSeconds)
            seat.Shot("stream");
        const Vec2 at = seat.Pointer();
        if (at.x < 60 || at.x > 1020 || at.y < 250 || at.y > 2100) {
            seat.Release();
            seat.Press(Thumb);
        }
        return true;
    }

    /// Where the notes pass at the distance of `chest`, on the screen.
    static Vec2 Landing(const SceneObject& muzzle, Vec3 chest) {
        const float reach = glm::distance(muzzle.Position(), chest);
        return Seat::ScreenOf(muzzle.Position() + muzzle.Right() * reach);
    }

    std::size_t _poorSeen = 0;
    /// Real seconds that the finger has been held down and steering.
    float _heldSeconds = 0;
    /// A tremor of the held finger, which takes it nowhere.
    float _wiggle = 2;
};

} // namespace

std::unique_ptr<LevelPlayer> MakeMoneyGunPlayer() {
    return std::make_unique<MoneyGunPlayer>();
}

} // namespace Playtest
