#include "game/main_game/player_controller.hpp"
#include "playtest/players.hpp"

namespace Playtest {
namespace {

const Vec2 Thumb{540, 500};

/// Runs on "GO" and stops a human moment after "STOP". To lose, it never lets go of its own accord.
class MainGamePlayer : public LevelPlayer {
    void Play(Seat& seat) override {
        if (Seat::Reads("DRAG TO MOVE")) {
            seat.Wait(0.6f);
            seat.Press(Thumb);
            seat.DragTo(Thumb + Vec2{0, 40}, 0.15f);
        } else if (Seat::Reads("GO") || (!seat.wantsToWin && Seat::Reads("STOP"))) {
            seat.Wait(seat.whim.Float(0.15f, 0.3f));
            Run(seat);
        }
    }

    void Run(Seat& seat) {
        seat.Press(Thumb);
        while (Seat::Reads("GO") || (!seat.wantsToWin && !Seat::Reads("STOP NOW")))
            Stride(seat);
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
        seat.MoveTo(Thumb + Vec2{SteerFrom(self.Position(), seat.wantsToWin), 0});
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
};

} // namespace

std::unique_ptr<LevelPlayer> MakeMainGamePlayer() {
    return std::make_unique<MainGamePlayer>();
}

} // namespace Playtest
