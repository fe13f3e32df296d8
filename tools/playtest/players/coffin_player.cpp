#include "engine/ui/ui_query.hpp"
#include "minigames/Coffin/coffin_behaviour.hpp"
#include "minigames/Coffin/indicator_behaviour.hpp"
#include "playtest/players.hpp"

namespace Playtest {
namespace {

using namespace Game::Minigames::Coffin::Scripts;

/// How tall the open chest stands: its rim is what the eye takes for its top.
constexpr float ChestHeight = 1.2f;
/// The middle line of the opening, from near the foot end to near the head end, in the chest's own metres.
constexpr float LineFromZ = -0.9f;
constexpr float LineToZ = 0.8f;
/// As far as a thumb drags in one go.
constexpr float LongestDragPixels = 240;
/// A part is taken most of the way to the middle, which is enough to clear the rim without piling it on the body.
constexpr float ShareOfTheWay = 0.7f;
/// How far the parts around one that will not come free are taken along with it.
constexpr float NeighbourDragPixels = 120;

Vec2 NearestOnSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float share = Clamp01(glm::dot(point - from, along) / std::max(glm::dot(along, along), 1e-3f));
    return from + along * share;
}

/// Drags every red circle towards the middle of the chest until none is red.
class CoffinPlayer : public LevelPlayer {
    void Play(Seat& seat) override {
        const Ref<CoffinBehaviour> chest = Scene::Find<CoffinBehaviour>();
        const Ref<IndicatorBehaviour> circle = NextRedCircle();
        if (!chest || !circle) {
            const Ref<SceneObject> lid = chest ? chest->Object().FindChild("Lid") : Ref<SceneObject>{};
            if (lid && lid->IsActive() && Seat::Sees(lid->Position()))
                seat.Shot("closing");
            return seat.Wait(0.3f);
        }
        seat.Wait(seat.whim.Float(0.3f, 0.7f));
        seat.Shot(_drags == 0 ? fmt::format("play{}", _level) : "drag");

        const Vec3 top = chest->Object().Position() + Vec3{0, ChestHeight, 0};
        const auto middleFor = [&](Vec2 point) {
            return NearestOnSegment(point, Seat::ScreenOf(top + Vec3{0, 0, LineFromZ}),
                                    Seat::ScreenOf(top + Vec3{0, 0, LineToZ}));
        };
        const Vec2 from = circle->Object().Position();
        Vec2 goal = middleFor(from);
        Ref<IndicatorBehaviour> moved = circle;
        // A part that will not come free is taken towards the very middle; in between, the parts around it go its
        // way in turn, as they hold the body where it is.
        if (const int tries = ++_tries[circle.Get()]; tries > 2 && tries % 2 == 1) {
            goal = Seat::ScreenOf(top);
        } else if (tries > 2) {
            moved = Neighbour(circle, tries / 2);
            const Vec2 way = glm::length(goal - from) > 1 ? goal - from : Vec2{Seat::ScreenOf(top)} - from;
            goal = Vec2{moved->Object().Position()} + Normalized(way) * NeighbourDragPixels / ShareOfTheWay;
        }
        const Vec2 start = moved->Object().Position();
        // The longest tries go as far as a thumb drags, past the middle if need be.
        const bool isLong = moved == circle && _tries[circle.Get()] > 4 && _tries[circle.Get()] % 4 == 1;
        const float length =
            isLong ? LongestDragPixels : std::min(glm::distance(start, goal) * ShareOfTheWay, LongestDragPixels);
        const Vec2 at = UncoveredPoint(*moved);
        seat.Press(at);
        seat.DragTo(at + Normalized(goal - start) * length, seat.whim.Float(0.4f, 0.7f));
        seat.Wait(0.25f);
        if (++_drags == 2)
            seat.Shot("posing");
        seat.Release();
    }

    static std::vector<Ref<IndicatorBehaviour>> VisibleCircles() {
        std::vector<Ref<IndicatorBehaviour>> circles = Scene::FindAll<IndicatorBehaviour>();
        std::erase_if(circles,
                      [](const auto& circle) { return !circle->GetImage() || !UiQuery::IsVisible(circle->Object()); });
        return circles;
    }

    /// The red circles in turn, so that one that will not come free does not hold up the others.
    Ref<IndicatorBehaviour> NextRedCircle() {
        std::vector<Ref<IndicatorBehaviour>> red = VisibleCircles();
        std::erase_if(red, [](const auto& circle) { return circle->GetImage()->Color() != CoffinBehaviour::Touching; });
        return red.empty() ? Ref<IndicatorBehaviour>{} : red[static_cast<std::size_t>(_turn++) % red.size()];
    }

    /// One of the other circles, the nearest first, in turn.
    static Ref<IndicatorBehaviour> Neighbour(const Ref<IndicatorBehaviour>& circle, int turn) {
        std::vector<Ref<IndicatorBehaviour>> others = VisibleCircles();
        std::erase(others, circle);
        if (others.empty())
            return circle;
        const Vec2 at = circle->Object().Position();
        std::ranges::sort(others, {},
                          [&](const auto& other) { return glm::distance(Vec2{other->Object().Position()}, at); });
        return others[static_cast<std::size_t>(turn) % others.size()];
    }

    /// Where the thumb takes hold of a circle that others overlap: a part of it that lies on top.
    static Vec2 UncoveredPoint(const IndicatorBehaviour& circle) {
        const Vec2 at = circle.Object().Position();
        const Ref<UiRect> rect = circle.Object().Get<UiRect>();
        const float reach = rect ? rect->Size().x * 0.3f : 0;
        for (int step = 0; step <= 8; ++step) {
            const float angle = glm::radians(45.0f * static_cast<float>(step));
            const Vec2 point = at + (step == 0 ? Vec2{} : Vec2{std::cos(angle), std::sin(angle)} * reach);
            for (Ref<SceneObject> touched = UiQuery::ReceiverAt(point); touched; touched = touched->Parent()) {
                if (touched.Get() == &circle.Object())
                    return point;
            }
        }
        return at;
    }

    /// Each level in a row starts from another pose, so each gets a picture of its own.
    static inline int levelsPlayed = 0;
    int _level = ++levelsPlayed;
    int _drags = 0;
    int _turn = 0;
    std::map<const IndicatorBehaviour*, int> _tries;
};

} // namespace

std::unique_ptr<LevelPlayer> MakeCoffinPlayer() {
    return std::make_unique<CoffinPlayer>();
}

} // namespace Playtest
