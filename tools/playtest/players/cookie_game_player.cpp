#include "playtest/players.hpp"

namespace Playtest {
namespace {

/// Where the thumb rests while it holds the needle: clear of the hint and of the banner.
const Vec2 NeedleThumb{540, 1100};

/// Licks in circles over the cookie while the meter shows, then holds the needle in presses short enough never to
/// crack it. To lose, it holds the needle down until the guard has had his say.
class CookieGamePlayer : public LevelPlayer {
    void Play(Seat& seat) override {
        if (IsNeedleInHand())
            return Trace(seat);
        if (Seat::Reads("LICK") && Scene::FindNamed("Cookie"))
            return Lick(seat);
        if (const Ref<SceneObject> hands = Scene::FindNamed("GoldenBoxHands"); hands && hands->Position().y < 0)
            seat.Shot("presentation");
        seat.Wait(0.1f);
    }

    static bool IsNeedleInHand() {
        const Ref<SceneObject> hand = Scene::FindNamed("NeedleHand");
        return hand && hand->IsActive() && Seat::Sees(hand->Position());
    }

    void Lick(Seat& seat) {
        constexpr float Radius = 170;
        seat.Wait(seat.whim.Float(0.3f, 0.6f));
        const Vec2 middle = Seat::ScreenOf(Scene::FindNamed("Cookie")->Position());
        seat.Press(middle + Vec2{Radius, 0});
        for (float angle = 0; Seat::Reads("LICK") && !IsNeedleInHand(); angle += 0.35f) {
            seat.MoveTo(middle + Radius * Vec2{std::cos(angle), std::sin(angle)});
            if (angle > 30)
                seat.Shot("lick");
        }
        seat.Release();
    }

    void Trace(Seat& seat) {
        if (Seat::Reads("HOLD TO SEPARATE")) {
            seat.Wait(0.5f);
            seat.Shot("needle");
        }
        if (!seat.wantsToWin)
            return HoldTooLong(seat);
        // Every press may last at least half a second.
        seat.Press(NeedleThumb);
        seat.Wait(seat.whim.Float(0.25f, 0.4f));
        if (++_presses == 12)
            seat.Shot("trace");
        seat.Release();
        seat.Wait(seat.whim.Float(0.12f, 0.3f));
    }

    static void HoldTooLong(Seat& seat) {
        seat.Press(NeedleThumb);
        seat.Wait(0.45f);
        seat.Shot("warning");
        // No press may last longer than two and a half seconds.
        seat.Wait(2.2f);
        seat.Shot("crack");
        seat.WaitUntil([] { return static_cast<bool>(Scene::FindNamed("Shot")); }, 5);
        seat.Wait(0.1f);
        seat.Shot("shot");
        seat.Wait(30);
    }

    int _presses = 0;
};

} // namespace

std::unique_ptr<LevelPlayer> MakeCookieGamePlayer() {
    return std::make_unique<CookieGamePlayer>();
}

} // namespace Playtest
