#pragma once

#include "core/stats/stat_registry.hpp"

namespace Plugins::KeshStats {

/// The player's lasting values, one preference entry each under the stat's key. A bool is stored as the integer 0 or
/// 1, a date as its tick count and a collection as JSON text. Changes are written every 15 s of real time, and when
/// `SaveDirtyStats` is called, unless writes are held.
class PlayerStats : public StatRegistry<PlayerStats> {
public:
    /// Loads each stat that is stored and stores the default of each other; an entry that cannot be read as its stat's
    /// kind gives the default. Keeps the table itself, which must outlive every use. Loading replaces the stat objects
    /// in it, so subscribe to a stat's `Changed` only afterwards.
    static void Initialize(StatTable& stats);

    template <class M>
    static M Get(const std::string& statKey) {
        return LoggingFailure(statKey, [&] { return Find(statKey).Get<M>(); });
    }

    /// Writes the stats that changed since they were last written; nothing while writes are held.
    static void SaveDirtyStats();
    /// Holds back every write until `ReleaseWrites`, so that changes that only make sense together reach the store in
    /// one frame. A held change is lost if the process ends before the release.
    static void HoldWrites() { _isHeld = true; }
    /// Ends a hold, and writes what changed.
    static void ReleaseWrites();
    static void OnPauseStateChanged(bool isPaused);
    static void OnAppQuit() { SaveDirtyStats(); }

private:
    friend StatRegistry;
    static inline bool _isHeld = false;

    static Models::CustomStatException NotNumerical(const std::type_info& type) {
        return Models::CustomStatException{type};
    }
};

} // namespace Plugins::KeshStats
