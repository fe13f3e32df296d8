#include "engine/render/renderer.hpp"
#include "playtest/players.hpp"

namespace Playtest {
namespace {

const Vec2 Thumb{540, 1100};

bool IsShown(const char* name) {
    const Ref<SceneObject> object = Scene::FindNamed(name);
    return object && Seat::Sees(object->Position());
}

/// Green, as the crosshair shows when it is over the target. A crosshair that has gone away is not green.
bool IsCrossHairGreen() {
    const Ref<SceneObject> crossHair = Scene::FindNamed("CrossHair");
    if (!crossHair)
        return false;
    const Rgba color = crossHair->Get<Renderer>()->Color();
    return color.g > 0.9f && color.r < 0.1f && color.b < 0.1f;
}

/// Far, when either is out of sight.
float PixelsFromTarget() {
    const Ref<SceneObject> crossHair = Scene::FindNamed("CrossHair");
    const Ref<SceneObject> target = Scene::FindNamed("Target");
    if (!crossHair || !target)
        return std::numeric_limits<float>::max();
    return glm::distance(Seat::ScreenOf(crossHair->Position()), Seat::ScreenOf(target->Position()));
}

/// Throws when the crosshair turns green, or, to miss, when it is well away from the target. A winner misses one of
/// the two throws now and then; the first prize is a whim, and on the last throw it slaps the man.
class SlapGamePlayer : public LevelPlayer {
    void Play(Seat& seat) override {
        // The prizes say it all, even when a stray touch has put away the words above them.
        if (IsShown("SlapPrize") && IsShown("CashPrize"))
            return ChoosePrize(seat);
        if (IsShown("CrossHair") && IsShown("Target"))
            return Throw(seat);
        seat.Wait(0.1f);
    }

    void Throw(Seat& seat) {
        if (_throws == 0 && _plannedMiss < -1)
            _plannedMiss = seat.whim.Int(-1, 2);
        if (!std::exchange(_isAiming, true)) {
            // A tap in the first two seconds is not yet taken; now and then the player tries one.
            if (seat.whim.Int(0, 4) == 0)
                seat.Tap(Thumb);
            seat.Wait(seat.whim.Float(2.1f, 2.6f));
        }
        const bool aimsToHit = seat.wantsToWin && _throws % 2 != _plannedMiss;
        if (aimsToHit) {
            seat.WaitUntil(IsCrossHairGreen, 15);
            seat.Shot("aim");
        } else {
            seat.Shot("sweep");
            // Well clear of the target if it can, and in any case not green.
            seat.WaitUntil([] { return !IsCrossHairGreen() && PixelsFromTarget() > 150; }, 6);
            seat.WaitUntil([] { return !IsCrossHairGreen(); }, 15);
        }
        seat.Tap(Thumb);
        seat.Wait(0.05f);
        if (IsShown("CrossHair"))
            return; // Too early: the tap was not taken yet.
        ++_throws;
        _isAiming = false;
        seat.Wait(0.3f);
        seat.Shot(aimsToHit ? "hit" : "miss");
        if (!aimsToHit) {
            seat.Wait(2);
            seat.Shot("slapped");
        }
    }

    void ChoosePrize(Seat& seat) {
        // Until the view has settled on the prizes, or they have gone.
        Vec2 was = Seat::ScreenOf(Scene::FindNamed("SlapPrize")->Position());
        while (true) {
            seat.Wait(0.1f);
            if (!IsShown("SlapPrize") || !IsShown("CashPrize"))
                return;
            const Vec2 now = Seat::ScreenOf(Scene::FindNamed("SlapPrize")->Position());
            if (glm::distance(now, was) < 1)
                break;
            was = now;
        }
        seat.Shot("prize");
        if (seat.whim.Int(0, 3) == 0) {
            seat.Tap({540, 1900});
            seat.Wait(0.5f);
        }
        const bool isLastThrow = _throws % 2 == 0;
        const bool slaps = isLastThrow || seat.whim.Int(0, 2) == 0;
        const Ref<SceneObject> prize = Scene::FindNamed(slaps ? "SlapPrize" : "CashPrize");
        if (!prize)
            return;
        seat.Tap(Seat::ScreenOf(prize->Position()));
        seat.Wait(0.04f);
        if (slaps)
            seat.Shot("slapping");
        seat.Wait(0.8f);
        seat.Shot(slaps ? (isLastThrow ? "knockout" : "slap") : "cash");
    }

    int _throws = 0;
    bool _isAiming = false;
    /// Which throw of a series the winner misses, or -1 for none.
    int _plannedMiss = -2;
};

} // namespace

std::unique_ptr<LevelPlayer> MakeSlapGamePlayer() {
    return std::make_unique<SlapGamePlayer>();
}

} // namespace Playtest
