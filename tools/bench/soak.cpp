#include "bench/measures.hpp"
#include "engine/render/offscreen.hpp"
#include "engine/routine/routine_runner.hpp"
#include "game/flow/in_game_controller.hpp"
#include "game/flow/player_data.hpp"
#include "playtest/headless_game.hpp"
#include "playtest/tour.hpp"
#include "services/gm/zep_gm.hpp"

#include <fstream>

#include <unistd.h>

namespace Bench {
namespace {

using namespace Game;

/// The levels behind the player at the first reading; the second comes after all of them.
constexpr int WarmUpLevels = 20;
constexpr std::uint64_t Seed = 2;

double ResidentMegabytes() {
    std::ifstream statm{"/proc/self/statm"};
    long total = 0;
    long resident = 0;
    if (!(statm >> total >> resident))
        throw std::runtime_error("Cannot read /proc/self/statm");
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// What the process holds at one moment.
struct Census {
    double residentMegabytes = 0;
    int objects = 0;
    int tweens = 0;
    int routines = 0;
    int handlers = 0;
    /// Of those, the ones that wait for a handshake with the tracker. With none to reach, such as the shipped game's,
    /// every analytics event waits among them for the rest of the session.
    int awaitingHandshake = 0;

    static Census Take() {
        return {ResidentMegabytes(),    Scene::ObjectCount(), Tween::Count(),
                RoutineRunner::Count(), heldEventHandlers,    ZephyrGM::ZepGm::Initialized().HandlerCount()};
    }
};

/// Takes a census as each level starts: in the last frame before its objects are built, when the one before has gone,
/// so that what is counted is what outlives levels and not what a particular level is made of. Draws the first frame
/// of each level, so that what drawing keeps is counted too.
class CensusTaker : public Tracked {
public:
    explicit CensusTaker(HeadlessHost& host) { host.Presented.Add(this, &CensusTaker::OnFrame); }

    /// By the player's level, which is 1 at the first.
    const Census& AtStartOf(int level) const { return _atStart.at(level); }

private:
    void OnFrame() {
        const Ref<LevelBehaviour> level = InGameController::Instance()->CurrentLevel();
        if (!level) {
            _beforeLevel = Census::Take();
            return;
        }
        if (std::exchange(_level, level) == level)
            return;
        Offscreen::DrawFrame();
        // A level played again for a second chance starts the same level of the road once more.
        _atStart.try_emplace(PlayerData::Instance().PlayerLevel(), _beforeLevel.value_or(Census::Take()));
    }

    Ref<LevelBehaviour> _level;
    std::optional<Census> _beforeLevel;
    std::map<int, Census> _atStart;
};

double Tenths(double value) {
    return std::round(value * 10) / 10;
}

} // namespace

Json MeasureSoak(int levels) {
    Playtest::HeadlessGame game{Seed, ""};
    const CensusTaker census{game};
    Playtest::Seat seat{game, Seed};
    Playtest::Tour tour{seat};
    if (!tour.Play(WarmUpLevels) || !tour.Play(levels - WarmUpLevels))
        throw std::runtime_error(fmt::format("The player got stuck after {} levels", tour.Played().size()));

    const Census& early = census.AtStartOf(WarmUpLevels + 1);
    const Census& late = census.AtStartOf(levels + 1);
    const auto suffix = [](int at) { return "_" + std::to_string(at); };
    Json report{{"name", "soak"}, {"levels", tour.Played().size()}};
    for (const auto& [at, counted] : {std::pair{WarmUpLevels, &early}, {levels, &late}})
        report["rss_mb" + suffix(at)] = Tenths(counted->residentMegabytes);
    report["rss_growth_percent"] = Tenths((late.residentMegabytes / early.residentMegabytes - 1) * 100);
    for (const auto& [at, counted] : {std::pair{WarmUpLevels, &early}, {levels, &late}}) {
        report["objects" + suffix(at)] = counted->objects;
        report["tweens" + suffix(at)] = counted->tweens;
        report["routines" + suffix(at)] = counted->routines;
        report["handlers" + suffix(at)] = counted->handlers;
        report["awaiting_handshake" + suffix(at)] = counted->awaitingHandshake;
    }
    return report;
}

} // namespace Bench
