#pragma once

#include "core/stats/stat_registry.hpp"

namespace Plugins::KeshStats {

/// The player's lasting values, one preference entry each under the stat's key. A bool is stored as the integer 0 or
/// 1, a date as its tick count and a collection as JSON text. Changes are written every 15 s of real time.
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

    static void SaveDirtyStats();
    static void OnPauseStateChanged(bool isPaused);
    static void OnAppQuit() { SaveDirtyStats(); }

private:
    friend StatRegistry;
    static Models::CustomStatException NotNumerical(const std::type_info& type) {
        return Models::CustomStatException{type};
    }
};

} // namespace Plugins::KeshStats
