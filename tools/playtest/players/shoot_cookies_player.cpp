#include "engine/animation/animator.hpp"
#include "engine/render/renderer.hpp"
#include "playtest/players.hpp"

namespace Playtest {
namespace {

const Vec2 Thumb{540, 900};
constexpr float SwipePixels = 320;

/// Judges as it sees: a broken cookie on the desk gets a swipe to the right, a whole one a swipe to the left. A swipe
/// that came too early changes nothing on the desk, and is made again.
class ShootCookiesPlayer : public LevelPlayer {
    void Play(Seat& seat) override {
        if (Seat::Reads("Tap To Start")) {
            seat.Shot("queue");
            seat.Wait(seat.whim.Float(0.4f, 0.9f));
            seat.Tap(Thumb);
            return;
        }
        const Ref<SceneObject> cookie = CookieOnTheDesk();
        if (!cookie || cookie == _judged) {
            seat.Frame();
            return;
        }
        seat.Shot(cookie->Name() == "BrokenCookie" ? "broken" : "whole");
        seat.Wait(seat.whim.Float(0.2f, 0.6f));
        const Ref<SceneObject> contestant = AtTheTable();
        const Vec3 stood = contestant ? contestant->Position() : Vec3{};
        const Quat facing = contestant ? contestant->Rotation() : Quat{};
        const bool shoots = cookie->Name() == "BrokenCookie";
        Swipe(seat, shoots);
        // The hand has taken the gun after a second; a contestant who passes turns within a second and a half.
        const bool isAnswered = seat.WaitUntil(
            [&] {
                const bool hasTurned = contestant && (glm::distance(contestant->Position(), stood) > 0.05f ||
                                                      glm::dot(contestant->Rotation(), facing) < 0.999f);
                return hasTurned || !Scene::FindNamed("MoveHand");
            },
            1.7f);
        if (isAnswered) {
            _judged = cookie;
            // Then the shot goes off, or the contestant is on the way out.
            seat.Wait(shoots ? 0.7f : 0.6f);
            seat.Shot(shoots ? "shot" : "pass");
            if (shoots) {
                seat.Wait(1.2f);
                seat.Shot("fallen");
            }
        }
    }

    void Swipe(Seat& seat, bool shoots) {
        const Vec2 from = Thumb + Vec2{shoots ? -SwipePixels / 2 : SwipePixels / 2, seat.whim.Float(-60, 60)};
        seat.Press(from);
        seat.DragTo(from + Vec2{shoots ? SwipePixels : -SwipePixels, seat.whim.Float(-40, 40)},
                    seat.whim.Float(0.12f, 0.3f));
        seat.Release();
    }

    /// A cookie that lies at rest in the middle of the desk, in view.
    static Ref<SceneObject> CookieOnTheDesk() {
        const Vec3 spot = Scene::FindNamed("CookiePut")->Position();
        for (const char* name : {"BrokenCookie", "WholeCookie"}) {
            for (const Ref<MeshRenderer>& mesh : Scene::FindAll<MeshRenderer>()) {
                SceneObject& object = mesh->Object();
                if (object.Name() == name && glm::distance(object.Position(), spot) < 0.01f && Seat::Sees(spot))
                    return object;
            }
        }
        return {};
    }

    /// The one whose body stands nearest to the table; those who were shot lie elsewhere.
    static Ref<SceneObject> AtTheTable() {
        const Vec3 table = Scene::FindNamed("ShowCookie")->Position();
        const auto away = [&](const SceneObject& contestant) {
            return glm::distance(contestant.FindChild("mixamorig:Hips")->Position() * Vec3{1, 0, 1}, table);
        };
        Ref<SceneObject> nearest;
        for (const Ref<Animator>& animator : Scene::FindAll<Animator>()) {
            const Ref<SceneObject> contestant = animator->Object().Parent();
            if (contestant && contestant->Name() == "Contestant" && (!nearest || away(*contestant) < away(*nearest)))
                nearest = contestant;
        }
        return nearest;
    }

    Ref<SceneObject> _judged;
};

} // namespace

std::unique_ptr<LevelPlayer> MakeShootCookiesPlayer() {
    return std::make_unique<ShootCookiesPlayer>();
}

} // namespace Playtest
