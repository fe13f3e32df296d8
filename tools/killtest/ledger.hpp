#pragma once

#include "killtest/store.hpp"
#include "support/test_tracker.hpp"

#include <cstdint>
#include <map>
#include <string>

namespace Killtest {

/// How much there is of each thing that must not be lost, by name: "step L003 1" for the finished steps of that name
/// and status, "play seconds", "ad NaN Banner" for impressions, "record <key>" for a session record, and
/// "confirmation <key>" for the key of a delivered one.
using Tally = std::map<std::string, std::int64_t>;

/// The reports that wait in the store.
Tally StoredReports(const Entries& entries);

/// The reports that trackers have accepted, counted as they arrive. What is delivered twice, as after a kill that came
/// before the game had noted the delivery, is counted twice.
class Receipts {
public:
    /// Counts what `tracker` has accepted since the last call for it. Call `Restart` before the first call for a new
    /// tracker.
    void Take(const TestTracker& tracker);
    void Restart() { _seen.clear(); }
    const Tally& Counted() const { return _counted; }

private:
    void Count(const std::string& path, const std::string& field);

    Tally _counted;
    std::map<std::string, std::size_t> _seen;
};

/// Finds reports that have gone: that have left the store without having reached a tracker. A report leaves only
/// once the tracker has taken it, so what has left up to a look can be no more than what had arrived by then.
class Ledger {
public:
    /// `received` was counted after `stored` was read. Gives how much of each thing has left the store without
    /// being received, that earlier looks have not given.
    Tally Check(const Tally& stored, const Tally& received);

private:
    Tally _stored;
    /// As far as the looks show: what has come and gone between two looks is not seen.
    Tally _departed;
};

} // namespace Killtest
