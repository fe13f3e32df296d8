#include "engine/render/renderer.hpp"
#include "minigames/Marble/marble_behaviour.hpp"
#include "playtest/players.hpp"

namespace Playtest {
namespace {

using Game::Minigames::MarbleGame::Scripts::Behaviours::MarbleBehaviour;

/// The paint of a marble as the eye takes it in: its glass, which is built first.
Rgba PaintOf(const SceneObject& thing) {
    const Ref<MeshRenderer> renderer = thing.GetInChildren<MeshRenderer>();
    return renderer ? renderer->mesh->Geometry().vertices.front().color : Rgba{};
}

std::vector<Ref<SceneObject>> OwnMarbles() {
    std::vector<Ref<SceneObject>> own;
    for (const Ref<MarbleBehaviour>& marble : Scene::FindAll<MarbleBehaviour>(Inactive::Include)) {
        if (PaintOf(marble->Object()) == Palette::Sunflower)
            own.emplace_back(marble->Object());
    }
    return own;
}

/// The chalked strip before the wall is this deep, and the player keeps this far short of it.
constexpr float StripMetres = 1.2f;
constexpr float MarginMetres = 0.75f;
/// A swipe that leaves the marble in the strip: too hard to stop short of it, too soft to bounce back out.
constexpr float OutSwipe = 860;
/// Where the thumb starts its swipe: above the banner, below the hint's hand.
const Vec2 Thumb{540, 430};

/// Waits for the hint that says it is its turn, and swipes up: long enough to leave its marble short of the strip
/// before the wall, and as near to it as it dares. It learns from where each throw stops. To lose, it throws its first
/// marble into the strip.
class MarblePlayer : public LevelPlayer {
    void Play(Seat& seat) override {
        if (!Seat::Reads("Swipe To Throw")) {
            if (_throws > 0)
                seat.Shot("opponent");
            return seat.Wait(0.1f);
        }
        seat.Wait(seat.whim.Float(0.4f, 0.8f));
        seat.Shot(_throws == 0 ? "aim" : "turn");
        const std::vector<Ref<SceneObject>> marbles = OwnMarbles();
        std::vector<Vec3> before;
        for (const Ref<SceneObject>& marble : marbles)
            before.push_back(marble->Position());

        const float swipe = (seat.wantsToWin ? _swipe : OutSwipe) * seat.whim.Float(0.985f, 1.015f);
        const Vec2 from = Thumb + Vec2{seat.whim.Float(-30, 30), 0};
        seat.Press(from);
        seat.DragTo(from + Vec2{seat.whim.Float(-25, 25), swipe}, seat.whim.Float(0.22f, 0.35f));
        seat.Release();
        ++_throws;
        Learn(seat, marbles, before);
    }

    /// Follows the marble that left the hand until it lies still, and swipes next time in proportion.
    void Learn(Seat& seat, const std::vector<Ref<SceneObject>>& marbles, const std::vector<Vec3>& before) {
        Ref<SceneObject> thrown;
        const Ref<SceneObject> hand = Scene::FindNamed("PlayerHand");
        const float start = hand ? hand->Position().z : 0;
        seat.WaitUntil(
            [&] {
                for (std::size_t index = 0; index < marbles.size(); ++index) {
                    if (marbles[index] && marbles[index]->Position().z > before[index].z + 1) {
                        thrown = marbles[index];
                    }
                }
                return static_cast<bool>(thrown);
            },
            5);
        if (!thrown)
            return;
        // At rest: it has not left a spot the size of a fingertip for a third of a second.
        constexpr float RestMetres = 0.02f;
        constexpr double RestSeconds = 0.35;
        Vec3 last = thrown->Position();
        Vec3 spot = last;
        double restSince = Time::RealNow();
        seat.WaitUntil(
            [&] {
                last = thrown ? thrown->Position() : last;
                if (glm::distance(last, spot) > RestMetres) {
                    spot = last;
                    restSince = Time::RealNow();
                }
                return Time::RealNow() - restSince > RestSeconds;
            },
            10);
        seat.Wait(1.4f);
        seat.Shot("top");
        const Ref<SceneObject> wall = Scene::FindNamed("Wall");
        if (!wall || !seat.wantsToWin)
            return;
        const float goal = wall->Position().z - 0.2f - StripMetres - MarginMetres;
        // A marble that ran into one of its own says nothing of the swipe.
        for (const Ref<SceneObject>& other : marbles) {
            if (other && other != thrown && glm::distance(other->Position(), last) < 3 * 0.2f)
                return;
        }
        const float travelled = std::max(last.z - start, 0.5f);
        const float wanted = goal - start;
        _swipe = std::clamp(_swipe * std::pow(wanted / travelled, 0.7f), 300.0f, 1500.0f);
    }

    float _swipe = 700;
    int _throws = 0;
};

} // namespace

std::unique_ptr<LevelPlayer> MakeMarblePlayer() {
    return std::make_unique<MarblePlayer>();
}

} // namespace Playtest
