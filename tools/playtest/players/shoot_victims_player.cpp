#include "engine/camera/camera.hpp"
#include "engine/math/box2.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/ui_query.hpp"
#include "game/main_game/char_controller.hpp"
#include "playtest/players.hpp"

namespace Playtest {
namespace {

const Vec2 Thumb{540, 640};
/// Beyond this the finger is lifted and put down again nearer the middle.
const Box2 Reach{{160, 260}, {920, 1500}};

/// Reads a runner as a victim by its red outline, and as fallen by its grey.
bool IsMarked(const CharController& runner) {
    const Ref<SkinnedRenderer> body = runner.Object().GetInChildren<SkinnedRenderer>();
    return body && body->material.outlineWidth > 0 && body->material.outlineColor == Colors::Red;
}

/// Holds the finger down while it drags the sight onto the marked runners, one after another, as a guard would. Its
/// finger keeps the same pace at every frame rate. The level cannot be lost, so it plays the same way whatever it is
/// asked for.
class ShootVictimsPlayer : public LevelPlayer {
    /// Of the way from the sight to the runner, every sixtieth of a second.
    static constexpr float SharePerSixtieth = 0.04f;
    static constexpr float MostPixelsPerSecond = 1080;
    static constexpr float PatienceSeconds = 1.2f;

    float _scanDirection = -1;

    void Play(Seat& seat) override {
        if (Seat::Reads("DRAG TO SHOOT")) {
            seat.Shot("hint");
            seat.Wait(seat.whim.Float(0.4f, 0.8f));
            seat.Press(Thumb);
            seat.DragTo(Thumb + Vec2{0, 30}, 0.2f);
            seat.Release();
            return;
        }
        if (!IsSightShown()) {
            seat.Wait(1.6f);
            seat.Shot("won");
            return;
        }
        if (!Seat::Reads("STOP")) {
            seat.Wait(0.1f);
            return;
        }
        seat.Shot("red");
        seat.Wait(seat.whim.Float(0.15f, 0.35f));
        Hunt(seat);
    }

    void Hunt(Seat& seat) {
        seat.Press(Thumb);
        Ref<CharController> target;
        double since = 0;
        int tries = 0;
        while (Seat::Reads("STOP") && IsSightShown()) {
            if (target && !IsMarked(*target))
                seat.Shot("hit");
            if (!target || !IsMarked(*target) || Time::RealNow() - since > PatienceSeconds) {
                target = Choose(target);
                since = Time::RealNow();
                ++tries;
            }
            if (!target) {
                Scan(seat);
                continue;
            }
            const Vec3 aim = AimPoint(*target, tries);
            Steer(seat, Vec2{Seat::ScreenOf(aim)} - Screen::Center);
            if (glm::distance(Vec2{Seat::ScreenOf(aim)}, Screen::Center) < 40)
                seat.Shot("aim");
        }
        seat.Shot("green");
        seat.Release();
    }

    /// It goes once the level is over.
    static bool IsSightShown() {
        const Ref<SceneObject> sight = Scene::FindNamed("Crosshair");
        return sight && UiQuery::IsVisible(*sight);
    }

    /// The marked runner nearest to the sight; another one than `last` when there is a choice.
    static Ref<CharController> Choose(Ref<CharController> last) {
        Ref<CharController> best;
        float nearest = std::numeric_limits<float>::max();
        for (const Ref<CharController>& runner : Scene::FindAll<CharController>()) {
            const Vec3 chest = runner->Object().Position() + Axis::Up;
            if (!IsMarked(*runner) || !Seat::Sees(chest))
                continue;
            const float away = glm::distance(Vec2{Seat::ScreenOf(chest)}, Screen::Center) + (runner == last ? 400 : 0);
            if (away < nearest) {
                nearest = away;
                best = runner;
            }
        }
        return best;
    }

    /// The chest at first; the head or the hips when another runner stands in the way.
    static Vec3 AimPoint(const CharController& runner, int tries) {
        constexpr std::array Heights{1.0f, 1.5f, 0.6f};
        return runner.Object().Position() + Axis::Up * Heights[static_cast<std::size_t>(tries) % Heights.size()];
    }

    /// Looks from side to side over the near end of the mat, where the victims are chosen.
    void Scan(Seat& seat) {
        constexpr float SweepDegrees = 28;
        constexpr float NearPitch = 16;
        constexpr float SweepPixelsPerSecond = 540;
        /// Of the finger's height, for each degree that the view is off the near end.
        constexpr float PixelsPerDegreeSecond = 180;
        const Vec3 ahead = Camera::Main()->Object().Forward();
        const float yaw = glm::degrees(std::atan2(ahead.x, ahead.z));
        const float pitch = glm::degrees(std::asin(-ahead.y));
        if (yaw * _scanDirection > SweepDegrees)
            _scanDirection = -_scanDirection;
        const Vec2 velocity{_scanDirection * SweepPixelsPerSecond, (pitch - NearPitch) * PixelsPerDegreeSecond};
        MoveBy(seat, velocity * Time::RealDelta());
    }

    static void Steer(Seat& seat, Vec2 offset) { MoveBy(seat, offset * Seat::ShareClosed(SharePerSixtieth)); }

    static void MoveBy(Seat& seat, Vec2 step) {
        const float mostPixels = MostPixelsPerSecond * Time::RealDelta();
        const Vec2 next = seat.Pointer() + glm::clamp(step, Vec2{-mostPixels}, Vec2{mostPixels});
        if (!Reach.Contains(next)) {
            seat.Release();
            seat.Press(Thumb);
            return;
        }
        seat.MoveTo(next);
    }
};

} // namespace

std::unique_ptr<LevelPlayer> MakeShootVictimsPlayer() {
    return std::make_unique<ShootVictimsPlayer>();
}

} // namespace Playtest
