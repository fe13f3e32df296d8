#include "minigames/Glass/glass_behaviour.hpp"
#include "minigames/Glass/glass_player_behaviour.hpp"
#include "minigames/Glass/glass_set_template.hpp"
#include "playtest/players.hpp"

#include <map>

namespace Playtest {
namespace {

using namespace Game::Minigames::GlassStepping::Scripts;

/// Below this height the hips are falling, not standing on the bridge.
constexpr float FallenHipsY = -0.8f;
/// What the clock shows while the countdown waits, full, for the first jump.
constexpr std::string_view FullClock = "01:30";

enum class Side { Left, Right };

struct Pane {
    Vec3 position;
    Side side;
};

struct Pair {
    float z;
    std::map<Side, Pane> panes;
};

/// Crosses by trying and remembering: for each pair it keeps the side that held under it and the side that it saw
/// break, and guesses where it knows neither. To lose, it takes one step whenever the clock waits full, and then
/// stands still while the time runs out.
class GlassPlayer : public LevelPlayer {
    void Play(Seat& seat) override {
        const Ref<SceneObject> avatar = StandingAvatar();
        const std::vector<Pair> pairs = Pairs();
        const int next = avatar ? NextPair(pairs, avatar->Position().z) : -1;
        if (avatar && next < 0) {
            seat.Wait(0.6f);
            seat.Shot("far");
        }
        if (next < 0 || (!seat.wantsToWin && !Seat::Reads(FullClock)))
            return seat.Wait(0.25f);

        seat.Wait(seat.whim.Float(0.25f, 0.55f));
        const Pair& pair = pairs[static_cast<std::size_t>(next)];
        if (pair.panes.empty())
            return seat.Wait(0.25f);
        Side side = Choose(next, seat);
        // What it remembers gives way to what it sees: a pane that lies in pieces holds nobody.
        if (!pair.panes.contains(side))
            side = pair.panes.begin()->first;
        const Vec3 target = pair.panes.at(side).position;
        if (!Seat::Sees(target))
            return seat.Wait(0.2f);
        const Vec3 from = avatar->Position();
        seat.Tap(Seat::ScreenOf(target));
        if (!seat.WaitUntil([&] { return glm::distance(avatar->Position(), from) > 0.02f; }, 0.4f))
            return;
        if (next == 0) {
            seat.Wait(0.3f);
            seat.Shot("jump");
        }
        Watch(seat, avatar, next, side);
    }

    /// Follows the jump to its end, and remembers whether the pane held.
    void Watch(Seat& seat, Ref<SceneObject> avatar, int pair, Side side) {
        const Ref<SceneObject> hips = avatar->FindChild("mixamorig:Hips");
        seat.Wait(0.75f);
        if (seat.WaitUntil([&] { return hips->Position().y < -0.1f; }, 0.5f)) {
            seat.Wait(0.1f);
            seat.Shot("shatter");
        }
        if (!seat.WaitUntil([&] { return hips->Position().y < FallenHipsY; }, 0.9f)) {
            _held[pair] = side;
            if (pair >= 2)
                seat.Shot("crossing");
            return;
        }
        _broke[pair] = side;
        if (seat.WaitUntil([&] { return hips->Position().y < Game::GlassSet::WaterY; }, 2)) {
            seat.Wait(0.2f);
            seat.Shot("splash");
        }
        if (seat.WaitUntil([&] { return StandingAvatar() && StandingAvatar() != avatar; }, 4)) {
            seat.Wait(1.4f);
            seat.Shot("respawn");
        }
    }

    Side Choose(int pair, Seat& seat) const {
        if (const auto held = _held.find(pair); held != _held.end())
            return held->second;
        if (const auto broke = _broke.find(pair); broke != _broke.end())
            return broke->second == Side::Left ? Side::Right : Side::Left;
        return seat.whim.Int(0, 2) == 0 ? Side::Left : Side::Right;
    }

    /// The newest figure that stands on the bridge or a shelf.
    static Ref<SceneObject> StandingAvatar() {
        const std::vector<Ref<GlassPlayerBehaviour>> avatars = Scene::FindAll<GlassPlayerBehaviour>();
        for (auto avatar = avatars.rbegin(); avatar != avatars.rend(); ++avatar) {
            SceneObject& figure = (*avatar)->Object();
            if (figure.FindChild("mixamorig:Hips")->Position().y > FallenHipsY)
                return figure;
        }
        return {};
    }

    /// The panes that are whole, in pairs from the start onwards.
    static std::vector<Pair> Pairs() {
        std::vector<Pair> pairs;
        for (const Ref<GlassBehaviour>& glass : Scene::FindAll<GlassBehaviour>()) {
            const SceneObject& pair = *glass->Object().Parent();
            const Vec3 at = glass->Object().Position();
            if (pairs.empty() || std::abs(pairs.back().z - pair.Position().z) > 0.1f)
                pairs.push_back({pair.Position().z, {}});
            const Side side = at.x > pair.Position().x ? Side::Right : Side::Left;
            if (!glass->IsBroken())
                pairs.back().panes.emplace(side, Pane{at, side});
        }
        return pairs;
    }

    static int NextPair(const std::vector<Pair>& pairs, float z) {
        for (std::size_t index = 0; index < pairs.size(); ++index) {
            if (pairs[index].z > z + 0.5f)
                return static_cast<int>(index);
        }
        return -1;
    }

    std::map<int, Side> _held;
    std::map<int, Side> _broke;
};

} // namespace

std::unique_ptr<LevelPlayer> MakeGlassPlayer() {
    return std::make_unique<GlassPlayer>();
}

} // namespace Playtest
