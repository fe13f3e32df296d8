/*
 * Plays a memory game of lidded tins through the screen: frames are run and observed, what lies in
 * open tins is remembered, and two tins are tapped a turn. Play either answers the opening hint or
 * waits for the table to settle and hands the visible, unmatched tins to Turn. The waiting all
 * goes through WatchUntil, which calls Note after each frame; Note feeds both the stillness timers
 * and, through See, the memory that the choosing methods read by way of LookOf. The choosing
 * methods return pointers into the board vector of the current turn, so that vector must outlive
 * them.
 */
#include "engine/render/renderer.hpp"
#include "playtest/players.hpp"

namespace Playtest {
namespace {

/// Angles of a lid on its hinge, as the eye judges them.
constexpr float ClosedDegrees = 3;
// A lid between the two angles counts as neither open nor closed, so a lid in mid-swing cannot be
// taken for either.
constexpr float OpenDegrees = 60;
/// A tin this near the cake stand has been matched.
constexpr float StandReach = 1.5f;
/// How long the eye takes a lid, or the whole table, to be at rest once nothing on it has moved.
constexpr double LidRestSeconds = 0.03;
constexpr double TableRestSeconds = 0.03;
// Longer than TableRestSeconds, so once Watch has seen this much stillness, _isStill is true as
// well.
constexpr double SettledSeconds = 0.06;

struct Tin {
    Ref<SceneObject> object;
    Ref<SceneObject> lid;
};

/// What was seen in a tin: the biscuit, while it is still the one in there, and its look.
struct Memory {
    Ref<SceneObject> tin;
    Ref<SceneObject> biscuit;
    // Compared by address only: two biscuits look alike when their renderers share one mesh. Null
    // stands for a tin whose content is not known.
    const Mesh* look = nullptr;
};

/// Plays like a person with a good memory: it watches the preview, keeps most of the shapes that it saw, and turns
/// up the pairs it knows. Shapes that it turns up itself it never forgets. To lose, it opens pairs that it knows to
/// differ.
class MatchGamePlayer : public LevelPlayer {
    void Play(Seat& seat) override {
        if (Seat::Reads("Tap To Match")) {
            seat.Shot("opening");
            seat.Wait(seat.whim.Float(1.2f, 1.8f));
            seat.Tap({540, 1000});
            return;
        }
        Watch(seat, 0.1f);
        // Watch may also end by running out of time, so the state is checked again before a tin is
        // chosen.
        if (!IsSettled())
            return;
        const std::vector<Tin> board = Board();
        if (board.size() < 2)
            return;
        Turn(seat, board);
    }

    void Turn(Seat& seat, const std::vector<Tin>& board) {
        // Both pointers are null when memory holds no suitable pair.
        const auto [first, second] = seat.wantsToWin ? KnownPair(board) : KnownMismatch(board);
        // If an earlier turn opened one tin and failed to open a second, this turn resumes with
        // that tin instead of tapping a new one.
        const Tin* opened = OpenOne(board);
        if (!opened) {
            opened = first ? first : Unknown(board, nullptr);
            if (!opened || !Open(seat, *opened, [&] { return IsOpenAndStill(*opened); }))
                return;
        }
        // The count before the increment is compared, so the shot is taken on the second turn that
        // gets a first tin open.
        if (_turns++ == 1)
            seat.Shot("pick");
        // The planned partner only fits if the open tin is the planned first one. A tin left over
        // from before usually is not, and then the partner is looked up afresh below.
        const Tin* other = opened == first ? second : nullptr;
        if (!other && seat.wantsToWin)
            other = MatchFor(board, *opened);
        if (!other && !seat.wantsToWin)
            other = MismatchFor(board, *opened);
        // With no fitting partner in memory, an unknown tin at least adds to what is known; a
        // random one is the last resort.
        if (!other)
            other = Unknown(board, opened);
        if (!other)
            other = AnyOther(board, opened, seat);
        // The second lid need only pass the open angle, while the first must also have come to
        // rest. Note runs before the condition is tested again, so a tin in view is already in
        // memory when the looks are compared below.
        if (!other || !Open(seat, *other, [&] { return LidDegrees(*other) > OpenDegrees; }))
            return;
        // Without the null test, two unknown tins would compare as equal.
        if (LookOf(*opened) && LookOf(*opened) == LookOf(*other)) {
            // A condition that is never true turns this into a fixed wait that still notes every
            // frame.
            WatchUntil(seat, [] { return false; }, 0.3f);
            seat.Shot("match");
            WatchUntil(seat, [] { return false; }, 0.4f);
            seat.Shot("landed");
        } else {
            seat.Shot("miss");
        }
        Watch(seat, 0.6f);
    }

    /// Taps the tin until its lid rises; false if it stays shut.
    bool Open(Seat& seat, const Tin& tin, const std::function<bool()>& isOpen) {
        // Set before the first tap, so that See treats the biscuit as the player's own pick from
        // the moment the lid is open.
        _opening = tin.object;
        for (int attempt = 0; attempt < 3; ++attempt) {
            seat.Tap(Seat::ScreenOf(tin.object->Position() + Vec3{0, 0.3f, 0}));
            if (WatchUntil(seat, isOpen, 2.5f))
                return true;
        }
        return false;
    }

    /// A tin left open by an earlier tap, which waits for its partner.
    const Tin* OpenOne(const std::vector<Tin>& board) const {
        const Tin* open = nullptr;
        for (const Tin& tin : board) {
            if (LidDegrees(tin) > OpenDegrees) {
                // Null therefore means either no open tin or more than one.
                if (open)
                    return nullptr;
                open = &tin;
            }
        }
        return open;
    }

    // Looking

    std::vector<Tin> Board() const {
        const Ref<SceneObject> stand = Scene::FindNamed("CakeStand");
        std::vector<Tin> board;
        for (const Ref<SceneObject>& object : Tins()) {
            const Vec3 away = object->Position() - stand->Position();
            // Distance is measured on the ground plane, so the height of a tin on the stand does
            // not matter.
            if (glm::length(Vec2{away.x, away.z}) > StandReach && Seat::Sees(object->Position()))
                board.push_back({object, object->FindChild("Lid")});
        }
        return board;
    }

    // Every child of the board, matched ones included, in child order. Note relies on that order
    // to compare one frame with the next.
    static std::vector<Ref<SceneObject>> Tins() {
        std::vector<Ref<SceneObject>> tins;
        if (const Ref<SceneObject> board = Scene::FindNamed("Board"))
            tins = board->Children();
        return tins;
    }

    /// How far the lid stands from lying flat.
    static float LidDegrees(const Tin& tin) {
        // Rounding can push the dot product just past 1, where acos yields NaN; the clamp prevents
        // that. A dot product of 0.5 gives 60 degrees, which is not yet more than OpenDegrees.
        return glm::degrees(std::acos(std::clamp(glm::dot(tin.lid->Up(), Axis::Up), -1.0f, 1.0f)));
    }

    bool IsOpenAndStill(const Tin& tin) const {
        const auto index = std::ranges::find(_lastLids, tin.lid, &std::pair<Ref<SceneObject>, float>::first);
        // A lid that was not found gives an index equal to the size, which the bounds test below
        // turns into false.
        const auto at = static_cast<std::size_t>(index - _lastLids.begin());
        return LidDegrees(tin) > OpenDegrees && at < _lidStillSeconds.size() && _lidStillSeconds[at] > LidRestSeconds;
    }

    /// Nothing moves, the lids are down, and the hand is back at rest.
    bool IsSettled() const {
        const Ref<SceneObject> hand = Scene::FindNamed("HelpingHand");
        const std::vector<Tin> board = Board();
        const auto shut = std::ranges::count_if(board, [](const Tin& tin) { return LidDegrees(tin) < ClosedDegrees; });
        // One lid may be up, so that a turn can resume with a tin left open: of 12 tins, 11 shut
        // will do, 10 will not.
        return hand && _isStill && shut + 1 >= std::ssize(board);
    }

    /// Runs frames, noting what is revealed, for `seconds` or until the scene has been still for a moment.
    void Watch(Seat& seat, float seconds) {
        WatchUntil(seat, [] { return false; }, seconds);
        // Stillness gathered during the first wait counts, so this may return without running
        // another frame.
        WatchUntil(seat, [this] { return _stillSeconds > SettledSeconds; }, 6);
    }

    bool WatchUntil(Seat& seat, const std::function<bool()>& condition, float seconds) {
        const double end = Time::RealNow() + seconds;
        // The condition comes before the deadline, so success on the last frame still counts, and
        // a condition that already holds costs no frame.
        while (!condition()) {
            if (Time::RealNow() >= end)
                return false;
            seat.Frame();
            Note(seat);
        }
        return true;
    }

    void Note(Seat& seat) {
        std::vector<std::pair<Ref<SceneObject>, float>> lids;
        std::vector<Vec3> poses;
        for (const Ref<SceneObject>& object : Tins()) {
            const Tin tin{object, object->FindChild("Lid")};
            lids.emplace_back(tin.lid, LidDegrees(tin));
            poses.push_back(object->Position());
            if (LidDegrees(tin) > OpenDegrees && Seat::Sees(object->Position()))
                See(seat, tin);
        }
        const Ref<SceneObject> hand = Scene::FindNamed("HelpingHand");
        // The hand is part of the table's pose, so the table is not at rest while the hand moves.
        poses.push_back(hand ? hand->Position() : Vec3{});
        const double frame = Seat::FrameSeconds();
        _lidStillSeconds.resize(lids.size());
        for (std::size_t index = 0; index < lids.size(); ++index) {
            // Compares both the lid and its exact angle. If the tins shift in the list, another
            // lid sits at this index and its timer starts again from zero.
            const bool isLidStill = index < _lastLids.size() && lids[index] == _lastLids[index];
            _lidStillSeconds[index] = isLidStill ? _lidStillSeconds[index] + frame : 0;
        }
        const bool isStill = lids == _lastLids && poses == _lastPoses;
        _stillSeconds = isStill ? _stillSeconds + frame : 0;
        _isStill = _stillSeconds > TableRestSeconds;
        // Only now may the previous frame be overwritten, since both comparisons above read it.
        _lastLids = std::move(lids);
        _lastPoses = std::move(poses);
        const std::vector<Tin> board = Board();
        // The sizes differ as soon as one tin is matched or out of view, so this holds only for a
        // full board.
        const bool isAllOpen = board.size() == Tins().size() &&
                               std::ranges::all_of(board, [](const Tin& tin) { return LidDegrees(tin) > OpenDegrees; });
        // Fires on the change to all open, not on every frame that the lids stay up.
        if (isAllOpen && !_wasAllOpen)
            seat.Shot(_boards++ == 0 ? "preview" : "board2");
        _wasAllOpen = isAllOpen;
    }

    void See(Seat& seat, const Tin& tin) {
        Ref<SceneObject> biscuit;
        const Mesh* look = nullptr;
        for (const Ref<MeshRenderer>& dough : tin.object->GetAllInChildren<MeshRenderer>()) {
            if (dough->Object().Name() == "Dough") {
                biscuit = dough->Object();
                look = dough->mesh.get();
            }
        }
        if (!biscuit)
            return;
        // Its own picks it remembers; of what else it glances at, most.
        if (tin.object != _opening) {
            std::erase_if(_glanced, [](const Ref<SceneObject>& seen) { return !seen; });
            // An open tin is seen again on every frame. Without this list the chance below would
            // be drawn each time, and nearly every biscuit would end up remembered.
            if (std::ranges::any_of(_glanced, [&](const Ref<SceneObject>& seen) { return seen == biscuit; }))
                return;
            _glanced.push_back(biscuit);
            // A draw of 0.8 drops the biscuit, 0.5 keeps it. A dropped one is learned only if the
            // player opens that tin itself.
            if (seat.whim.Float() > 0.75f)
                return;
        }
        // Keeps at most one entry per tin and clears out those whose biscuit is gone.
        std::erase_if(_memory, [&](const Memory& memory) { return memory.tin == tin.object || !memory.biscuit; });
        _memory.push_back({tin.object, biscuit, look});
    }

    // Choosing

    const Mesh* LookOf(const Tin& tin) const {
        for (const Memory& memory : _memory) {
            if (memory.tin == tin.object && memory.biscuit)
                return memory.look;
        }
        return nullptr;
    }

    std::pair<const Tin*, const Tin*> KnownPair(const std::vector<Tin>& board) const {
        for (const Tin& first : board) {
            for (const Tin& second : board) {
                if (&first != &second && LookOf(first) && LookOf(first) == LookOf(second))
                    return {&first, &second};
            }
        }
        return {};
    }

    std::pair<const Tin*, const Tin*> KnownMismatch(const std::vector<Tin>& board) const {
        for (const Tin& first : board) {
            for (const Tin& second : board) {
                // No test for the same tin is needed, as a tin never differs from itself.
                if (LookOf(first) && LookOf(second) && LookOf(first) != LookOf(second))
                    return {&first, &second};
            }
        }
        return {};
    }

    const Tin* MatchFor(const std::vector<Tin>& board, const Tin& opened) const {
        const auto found = std::ranges::find_if(
            board, [&](const Tin& tin) { return tin.object != opened.object && LookOf(tin) == LookOf(opened); });
        // If the opened tin is unknown, the search above can stop at another unknown one, null
        // being equal to null; the first test here discards that result.
        return LookOf(opened) && found != board.end() ? &*found : nullptr;
    }

    const Tin* MismatchFor(const std::vector<Tin>& board, const Tin& opened) const {
        const auto found = std::ranges::find_if(board, [&](const Tin& tin) {
            return tin.object != opened.object && LookOf(tin) && LookOf(opened) && LookOf(tin) != LookOf(opened);
        });
        return found != board.end() ? &*found : nullptr;
    }

    // Pass null for `besides` when no tin is open yet.
    const Tin* Unknown(const std::vector<Tin>& board, const Tin* besides) const {
        const auto found = std::ranges::find_if(
            board, [&](const Tin& tin) { return !LookOf(tin) && (!besides || tin.object != besides->object); });
        return found != board.end() ? &*found : nullptr;
    }

    static const Tin* AnyOther(const std::vector<Tin>& board, const Tin* besides, Seat& seat) {
        std::vector<const Tin*> others;
        for (const Tin& tin : board) {
            if (tin.object != besides->object)
                others.push_back(&tin);
        }
        return others.empty() ? nullptr
                              : others.at(static_cast<std::size_t>(seat.whim.Int(0, static_cast<int>(others.size()))));
    }

    std::vector<Memory> _memory;
    std::vector<Ref<SceneObject>> _glanced;
    std::vector<std::pair<Ref<SceneObject>, float>> _lastLids;
    std::vector<Vec3> _lastPoses;
    /// How long each lid, and everything, has not moved.
    std::vector<double> _lidStillSeconds;
    double _stillSeconds = 0;
    bool _isStill = false;
    // Stays set after Open returns, so the last tin tapped keeps counting as the player's own pick
    // until the next one.
    Ref<SceneObject> _opening;
    int _boards = 0;
    bool _wasAllOpen = false;
    int _turns = 0;
};

} // namespace

std::unique_ptr<LevelPlayer> MakeMatchGamePlayer() {
    return std::make_unique<MatchGamePlayer>();
}

} // namespace Playtest
