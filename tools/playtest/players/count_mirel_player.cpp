#include "engine/camera/camera.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/text_renderer.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_query.hpp"
#include "engine/ui/ui_rect.hpp"
#include "playtest/players.hpp"

#include <charconv>

namespace Playtest {
namespace {

const Vec2 Thumb{540, 520};
/// Pixels a second that the thumb moves for each metre that the crowd is off its line, and at most.
constexpr float DragPerMetre = 1440;
constexpr float LongestDrag = 1800;
constexpr float Slack = 0.3f;

struct Door {
    Vec3 at;
    bool isMultiply;
    int value;

    int GainFor(int crowd) const { return isMultiply ? crowd * (value - 1) : value; }
};

std::optional<int> NumberIn(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional{value} : std::nullopt;
}

/// The labels on the doors in view: "+" or "x" and a number.
std::vector<Door> DoorsInView() {
    std::vector<Door> doors;
    for (const Ref<TextRenderer>& label : Scene::FindAll<TextRenderer>()) {
        const std::string& text = label->Text();
        if (text.size() < 2 || (text[0] != '+' && text[0] != 'x') || !Seat::Sees(label->Object().Position()))
            continue;
        if (const std::optional<int> value = NumberIn(std::string_view{text}.substr(1)))
            doors.push_back({label->Object().Position(), text[0] == 'x', *value});
    }
    return doors;
}

/// Steers the crowd by its count badge through the better door of each pair, and around the gaps in the deck; to lose,
/// it takes the worse door and pays the gaps no mind.
class CountMirelPlayer : public LevelPlayer {
    void Play(Seat& seat) override {
        const Ref<SceneObject> badge = Scene::FindNamed("Badge");
        if (!badge || HasFinished(*badge)) {
            seat.Wait(0.5f);
            return;
        }
        if (Seat::Reads("Drag To Start"))
            seat.Wait(seat.whim.Float(0.5f, 1));
        seat.Press(Thumb);
        Ref<SceneObject> crowd;
        while ((crowd = Scene::FindNamed("Badge")) && !HasFinished(*crowd))
            Steer(seat, *crowd);
        seat.Release();
        if (crowd)
            WatchTheBoss(seat);
    }

    static bool HasFinished(const SceneObject& crowd) {
        const Ref<SceneObject> finish = Scene::FindNamed("FinishLine");
        return finish && crowd.Position().z > finish->GetInChildren<TextRenderer>()->Object().Position().z + 1;
    }

    void Steer(Seat& seat, const SceneObject& crowd) {
        const Vec3 at = crowd.Position();
        const int count = NumberIn(crowd.GetInChildren<TextRenderer>()->Text()).value_or(1);
        // A gate has just been taken: its number pops up over the gates that the crowd is going through.
        if (count > _count)
            ReadTheGates(_gatesRead, Gates::Passing);
        _count = count;
        const float aim = Aim(seat, at, count);
        _travel = _lastZ ? at.z - *_lastZ : 0;
        _lastZ = at.z;
        const float error = aim - at.x;
        float drag = 0;
        if (std::abs(error) > Slack)
            drag = std::clamp(error * DragPerMetre, -LongestDrag, LongestDrag) * Time::RealDelta();
        const Vec2 next = seat.Pointer() + Vec2{drag, 0};
        if (next.x < 80 || next.x > 1000) {
            // Out of room for the thumb: let go and take hold again in the middle.
            seat.Release();
            seat.Press(Thumb);
            return;
        }
        seat.MoveTo(next);
        if (count >= 150)
            seat.Shot("crowd");
    }

    /// Where the crowd should be: away from a gap ahead, or in front of the chosen door.
    float Aim(Seat& seat, Vec3 crowd, int count) {
        if (seat.wantsToWin) {
            if (const std::optional<float> side = GapAhead(crowd))
                return -*side * 2.5f;
        }
        std::vector<Door> ahead = DoorsInView();
        std::erase_if(ahead, [&](const Door& door) { return door.at.z < crowd.z || door.at.z > crowd.z + 48; });
        if (ahead.empty())
            return _aim;
        const float nearest = std::ranges::min(ahead, {}, [](const Door& door) { return door.at.z; }).at.z;
        if (nearest < crowd.z + 20)
            seat.Shot("gate");
        // The moment that a store video would show: the front of the crowd at the doors. Read in the last frame
        // before it gets there, however far a frame carries the crowd.
        if (nearest < crowd.z + CrowdReach(count) + _travel && _gatesRead < nearest) {
            _gatesRead = nearest;
            seat.Shot("gates");
            ReadTheGates(nearest, Gates::Ahead);
        }
        std::erase_if(ahead, [&](const Door& door) { return door.at.z < crowd.z + 1 || door.at.z > nearest + 0.5f; });
        if (ahead.empty())
            return _aim;
        const auto better = [&](const Door& a, const Door& b) {
            return seat.wantsToWin ? a.GainFor(count) < b.GainFor(count) : a.GainFor(count) > b.GainFor(count);
        };
        _aim = std::clamp(std::ranges::max(ahead, better).at.x, -3.0f, 3.0f);
        return _aim;
    }

    /// The gates still ahead, whose values the player reads on the way in, or those that the crowd is going
    /// through, whose values slide off the sides of the screen as the camera comes up to them.
    enum class Gates { Ahead, Passing };

    /// The crowd's count, a number that pops up and the values on the gates at `z` must be whole on the screen, the
    /// values only while the gates are ahead, and none may cover another.
    static void ReadTheGates(float z, Gates gates) {
        struct Seen {
            std::string text;
            Box2 box;
            bool isWhole;
        };
        std::vector<Seen> seen;
        for (const Ref<Label>& label : Scene::FindAll<Label>()) {
            if (label->Text().starts_with('+') && UiQuery::IsVisible(label->Object()))
                seen.push_back({label->Text(), label->Object().Get<UiRect>()->WorldBounds(), true});
        }
        for (const Ref<TextRenderer>& label : Scene::FindAll<TextRenderer>()) {
            const Vec3 at = label->Object().Position();
            const bool isCount = label->Object().Parent()->Name() == "Badge";
            const bool isValue =
                std::abs(at.z - z) < 1 && label->Text().size() >= 2 && (gates == Gates::Ahead || Seat::Sees(at));
            if (label->IsRunning() && (isCount || isValue))
                seen.push_back({label->Text(), OnScreen(*label), isCount || gates == Gates::Ahead});
        }
        const Box2 screen{{}, Screen::Size};
        for (auto one = seen.begin(); one != seen.end(); ++one) {
            if (one->isWhole && one->box.Overlap(screen) != one->box)
                throw std::runtime_error(fmt::format("At the gates, \"{}\" runs off the screen", one->text));
            for (auto other = std::next(one); other != seen.end(); ++other) {
                if (!one->box.Overlap(other->box).IsEmpty())
                    throw std::runtime_error(fmt::format("At the gates, \"{}\" covers \"{}\"", one->text, other->text));
            }
        }
    }

    static Box2 OnScreen(const TextRenderer& label) {
        const Box2 extent = label.Extent();
        std::optional<Box2> box;
        for (const Vec2& corner :
             {extent.min, extent.max, Vec2{extent.min.x, extent.max.y}, Vec2{extent.max.x, extent.min.y}}) {
            const Vec2 point{Camera::Main()->WorldToScreen(label.Object().ToWorld({corner, 0}))};
            box = box ? box->Joined({point, point}) : Box2{point, point};
        }
        return *box;
    }

    /// How far ahead of its badge the crowd meets a door: its runners stand in a round whose area grows with their
    /// number, and the front ones reach out a little beyond it.
    static float CrowdReach(int count) { return 1.2f + 0.32f * std::sqrt(static_cast<float>(count)); }

    /// The side of a gap in the deck that the crowd is coming up to, or is passing.
    static std::optional<float> GapAhead(Vec3 crowd) {
        for (const Ref<SceneObject>& stripes : StripesInView()) {
            const SceneObject& zone = *stripes->Parent();
            // The stripes run the length of the gap, some metres either way of their middle.
            if (zone.Position().z > crowd.z - 14 && zone.Position().z < crowd.z + 38)
                return glm::sign(zone.Position().x);
        }
        return std::nullopt;
    }

    static std::vector<Ref<SceneObject>> StripesInView() {
        std::vector<Ref<SceneObject>> all;
        for (const Ref<MeshRenderer>& mesh : Scene::FindAll<MeshRenderer>()) {
            if (mesh->Object().Name() == "Stripes" && Seat::Sees(mesh->Object().Position()))
                all.emplace_back(mesh->Object());
        }
        return all;
    }

    static void WatchTheBoss(Seat& seat) {
        seat.Wait(1.1f);
        seat.Shot("boss");
        seat.Wait(0.5f);
        seat.Shot("kick");
        seat.Wait(2);
    }

    float _aim = 0;
    /// Where the gates whose values were read last stand.
    float _gatesRead = -1e9f;
    /// How far the crowd came in the last frame, and where it was.
    float _travel = 0;
    std::optional<float> _lastZ;
    int _count = 1;
};

} // namespace

std::unique_ptr<LevelPlayer> MakeCountMirelPlayer() {
    return std::make_unique<CountMirelPlayer>();
}

} // namespace Playtest
