#include "engine/ui/image.hpp"
#include "engine/ui/ui_query.hpp"
#include "playtest/players.hpp"

namespace Playtest {
namespace {

/// Where the thumb rests while it holds the needle: clear of the hint and of the banner.
const Vec2 NeedleThumb{540, 1100};

/// Licks in circles over the cookie while the meter shows, then holds the needle in presses that it lets go of once the
/// red warning has come up well. To lose, it holds the needle down until the guard has had his say.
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
        // A brisk rub: more than three rounds a second.
        constexpr float RadiansPerSecond = 21;
        seat.Wait(seat.whim.Float(0.3f, 0.6f));
        const Vec2 middle = Seat::ScreenOf(Scene::FindNamed("Cookie")->Position());
        seat.Press(middle + Vec2{Radius, 0});
        for (float angle = 0; Seat::Reads("LICK") && !IsNeedleInHand();) {
            angle += RadiansPerSecond * Seat::FrameSeconds();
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
        // The warning is full just as the press runs out; a steady hand lets go well before.
        const float nerve = seat.whim.Float(0.35f, 0.65f);
        seat.Press(NeedleThumb);
        seat.WaitUntil([nerve] { return WarningShown() >= nerve; }, 5);
        if (++_presses == 4)
            seat.Shot("trace");
        seat.Release();
        seat.Wait(seat.whim.Float(0.12f, 0.3f));
    }

    /// How strongly the red edges of the screen show: 0 while they are not there.
    static float WarningShown() {
        const Ref<SceneObject> warning = Scene::FindNamed("PressWarning");
        if (!warning || !UiQuery::IsVisible(*warning))
            return 0;
        const Ref<Image> picture = warning->Get<Image>();
        return picture ? picture->Color().a : 0;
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
