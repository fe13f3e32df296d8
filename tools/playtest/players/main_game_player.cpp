#include "game/main_game/player_controller.hpp"
#include "playtest/players.hpp"

namespace Playtest {
namespace {

const Vec2 Thumb{540, 500};
/// How fast the thumb slides aside to steer.
constexpr float SteerPixelsPerSecond = 1500;

/// Runs on "GO" and stops a human moment after "STOP". To lose, it never lets go of its own accord; and once a second
/// chance has put the clock back to full time, it runs only under red, so that no revival carries it over the line.
class MainGamePlayer : public LevelPlayer {
    void Play(Seat& seat) override {
        NoteTheClock();
        if (Seat::Reads("DRAG TO MOVE")) {
            seat.Wait(0.6f);
            seat.Press(Thumb);
            seat.DragTo(Thumb + Vec2{0, 40}, 0.15f);
        } else if (WantsToRun(seat)) {
            seat.Wait(seat.whim.Float(0.15f, 0.3f));
            Run(seat);
        }
    }

    /// A countdown that goes up again has been given back in full.
    void NoteTheClock() {
        const std::optional<int> seconds = Seat::ReadsClock();
        if (!seconds)
            return;
        _isRevived = _isRevived || *seconds > _lowestClock;
        _lowestClock = std::min(_lowestClock, *seconds);
    }

    bool WantsToRun(const Seat& seat) const {
        if (seat.wantsToWin)
            return Seat::Reads("GO");
        if (_isRevived)
            return Seat::Reads("STOP") && !Seat::Reads("STOP NOW");
        return (Seat::Reads("GO") || Seat::Reads("STOP")) && !Seat::Reads("STOP NOW");
    }

    void Run(Seat& seat) {
        seat.Press(Thumb);
        while (WantsToRun(seat)) {
            Stride(seat);
            NoteTheClock();
        }
        seat.Shot("red");
        seat.Wait(seat.whim.Float(0.15f, 0.3f));
        seat.Release();
        if (++_runs == 4) {
            seat.Wait(0.85f);
            seat.Shot("shots");
        }
    }

    void Stride(Seat& seat) {
        const SceneObject& self = Scene::Find<PlayerController>()->Object();
        seat.SlideTo(Thumb + Vec2{SteerFrom(self.Position(), seat.wantsToWin), 0}, SteerPixelsPerSecond);
        if (_runs == 2)
            seat.Shot("play");
        if (const Ref<SceneObject> ribbon = Scene::FindNamed("Ribbon"); ribbon->Position().z - self.Position().z < 12)
            seat.Shot("finish");
        if (self.FindChild("mixamorig:LeftUpLeg")->LocalScale().x == 0 && !self.Get<PlayerController>()->IsDead)
            seat.Shot("lame");
    }

    /// Makes for the shield if it is in view ahead; the careless player makes for the slow gate.
    static float SteerFrom(Vec3 position, bool isCareful) {
        const Vec3 gate = Scene::FindNamed(isCareful ? "ShieldGate" : "SlowGate")->Position();
        const float aside = gate.x - position.x;
        return gate.z > position.z && Seat::Sees(gate) && std::abs(aside) > 0.3f ? glm::sign(aside) * 130 : 0;
    }

    int _runs = 0;
    int _lowestClock = std::numeric_limits<int>::max();
    bool _isRevived = false;
};

} // namespace

std::unique_ptr<LevelPlayer> MakeMainGamePlayer() {
    return std::make_unique<MainGamePlayer>();
}

} // namespace Playtest
