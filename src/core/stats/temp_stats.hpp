#pragma once

#include "core/stats/stat_registry.hpp"

namespace Plugins::KeshStats {

/// Stats that are never stored.
class TempStats : public StatRegistry<TempStats> {
public:
    /// Keeps the table itself, which must outlive every use.
    static void Initialize(StatTable& stats) { *_stats = &stats; }

    template <class M>
    static M Get(const std::string& statKey) {
        return Find(statKey).Get<M>();
    }

private:
    friend StatRegistry;
    static Models::InvalidCastError NotNumerical(const std::type_info&) { return Models::InvalidCastError{}; }
};

} // namespace Plugins::KeshStats
