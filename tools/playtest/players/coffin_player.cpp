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

Vec2 NearestOnSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float share = Clamp01(glm::dot(point - from, along) / std::max(glm::dot(along, along), 1e-3f));
    return from + along * share;
}

/// Drags every red circle towards the middle of the chest until none is red.
class CoffinPlayer : public LevelPlayer {
    void Play(Seat& seat) override {
        const Ref<CoffinBehaviour> chest = Scene::Find<CoffinBehaviour>();
        const Ref<IndicatorBehaviour> circle = FirstRedCircle();
        if (!chest || !circle) {
            const Ref<SceneObject> lid = chest ? chest->Object().FindChild("Lid") : Ref<SceneObject>{};
            if (lid && lid->IsActive() && Seat::Sees(lid->Position()))
                seat.Shot("closing");
            return seat.Wait(0.3f);
        }
        seat.Wait(seat.whim.Float(0.3f, 0.7f));
        seat.Shot(_drags == 0 ? fmt::format("play{}", _level) : "drag");

        const Vec3 top = chest->Object().Position() + Vec3{0, ChestHeight, 0};
        const Vec2 at = circle->Object().Position();
        const Vec2 middle = NearestOnSegment(at, Seat::ScreenOf(top + Vec3{0, 0, LineFromZ}),
                                             Seat::ScreenOf(top + Vec3{0, 0, LineToZ}));
        const float length = std::min(glm::distance(at, middle) * ShareOfTheWay, LongestDragPixels);
        seat.Press(at);
        seat.DragTo(at + Normalized(middle - at) * length, seat.whim.Float(0.4f, 0.7f));
        seat.Wait(0.25f);
        if (++_drags == 2)
            seat.Shot("posing");
        seat.Release();
    }

    static Ref<IndicatorBehaviour> FirstRedCircle() {
        for (const Ref<IndicatorBehaviour>& circle : Scene::FindAll<IndicatorBehaviour>()) {
            const Ref<Image> image = circle->GetImage();
            if (image && image->Color() == CoffinBehaviour::Touching && UiQuery::IsVisible(circle->Object()))
                return circle;
        }
        return {};
    }

    /// Each level in a row starts from another pose, so each gets a picture of its own.
    static inline int levelsPlayed = 0;
    int _level = ++levelsPlayed;
    int _drags = 0;
};

} // namespace

std::unique_ptr<LevelPlayer> MakeCoffinPlayer() {
    return std::make_unique<CoffinPlayer>();
}

} // namespace Playtest
