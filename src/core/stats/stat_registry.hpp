#pragma once

#include "core/stats/value_stats.hpp"
#include "core/zep_log.hpp"
#include "engine/scene/per_run.hpp"

#include <nlohmann/json.hpp>

namespace Plugins::KeshStats {

namespace Models {
using namespace Corvane::Plugins::KeshStats::Models;
}

/// Stats by key, in order of insertion.
using StatTable = nlohmann::ordered_map<std::string, std::shared_ptr<Models::BaseStat>>;

/// Typed access by key; each `Registry` has a table of its own. A missing key, or any key before there is a table,
/// throws `std::out_of_range`, and a type that is not the stat's own throws `InvalidCastError`.
template <class Registry>
class StatRegistry {
public:
    static inline ZephyrLog::ZepLog Log{"PlayerStats", ZephyrLog::DebugLevels::Info};

    static bool HasStat(const std::string& statKey) { return *_stats && (*_stats)->count(statKey) > 0; }

    template <class M>
    static void Set(const std::string& statKey, M value) {
        LoggingFailure(statKey, [&] { Find(statKey).Set(std::move(value)); });
    }

    /// For `int`, `float` and `std::int64_t`.
    template <class M>
    static M GetMin(const std::string& statKey) {
        return Bounds<M>(statKey).first;
    }
    template <class M>
    static M GetMax(const std::string& statKey) {
        return Bounds<M>(statKey).second;
    }

protected:
    static Models::BaseStat& Find(const std::string& statKey) {
        if (!HasStat(statKey))
            throw std::out_of_range("There is no stat " + statKey + ".");
        return *(*_stats)->at(statKey);
    }

    static auto LoggingFailure(const std::string& statKey, auto access) {
        try {
            return access();
        } catch (const std::exception&) {
            Log.Error(statKey + " does NOT exist in DefaultPlayerStats.");
            throw;
        }
    }

    /// The caller's, for one run.
    static inline Engine::PerRun<StatTable*> _stats;

private:
    template <class M>
    static std::pair<M, M> Bounds(const std::string& statKey) {
        if constexpr (std::same_as<M, int> || std::same_as<M, float> || std::same_as<M, std::int64_t>) {
            const auto* stat = dynamic_cast<const Models::BoundedStat<M>*>(&Find(statKey));
            if (!stat)
                throw Models::InvalidCastError{};
            return {stat->Min(), stat->Max()};
        } else {
            throw Registry::NotNumerical(typeid(M));
        }
    }
};

} // namespace Plugins::KeshStats
