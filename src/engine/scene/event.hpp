#pragma once

#include "engine/log/log.hpp"
#include "engine/scene/callback.hpp"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

/// How many handlers all events hold together, counting those of dead owners that have not been swept out yet.
inline int heldEventHandlers = 0;

/// Calls its handlers in the order in which they were added. A handler added twice runs twice, and one whose owner is
/// gone never runs. Adding or removing during a raise counts from the next raise on.
template <class... Args>
class Event {
public:
    using Handler = Callback<Args...>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    void Add(Handler handler) {
        Edit([&](auto& handlers) { handlers.push_back(std::move(handler)); });
    }
    template <class O, class F>
    void Add(O&& owner, F function) {
        Add(Handler{owner, std::move(function)});
    }

    /// Adds a handler that is removed just before it first runs.
    void Once(Handler handler) {
        auto hasRun = std::make_shared<bool>(false);
        Edit([&](auto& handlers) { handlers.emplace_back(std::move(handler), hasRun); });
    }
    template <class O, class F>
    void Once(O&& owner, F function) {
        Once(Handler{owner, std::move(function)});
    }

    /// Takes away the latest addition of this method or static function, if there is one.
    void Remove(const Handler& handler) {
        Edit([&](auto& handlers) {
            const auto latest = std::find_if(handlers.rbegin(), handlers.rend(),
                                             [&](const Entry& entry) { return entry.handler == handler; });
            if (latest != handlers.rend())
                handlers.erase(std::next(latest).base());
        });
    }
    template <class O, class F>
    void Remove(O&& owner, F function) {
        Remove(Handler{owner, function});
    }

    void RemoveAll(Owner owner) {
        Edit([&](auto& handlers) {
            std::erase_if(handlers, [&](const Entry& entry) { return entry.handler.OwnedBy() == owner; });
        });
    }

    void Clear() {
        heldEventHandlers -= Size();
        _entries.reset();
    }

    int HandlerCount() const { return _entries ? static_cast<int>(std::ranges::count_if(*_entries, IsLive)) : 0; }
    bool HasHandlers() const { return HandlerCount() > 0; }

    /// An exception that escapes a handler is logged, and the next handler still runs.
    void Raise(Args... args) const {
        const auto snapshot = _entries;
        if (!snapshot)
            return;
        for (const Entry& entry : *snapshot) {
            if (!entry.hasRun || !std::exchange(*entry.hasRun, true))
                Log::Guarded([&] { entry.handler(args...); });
        }
    }

private:
    struct Entry {
        Entry(Handler handler, std::shared_ptr<bool> hasRun = {})
            : handler(std::move(handler)), hasRun(std::move(hasRun)) {}

        Handler handler;
        std::shared_ptr<bool> hasRun; ///< Set for a handler that runs once.
    };

    static bool IsLive(const Entry& entry) { return entry.handler && !(entry.hasRun && *entry.hasRun); }
    int Size() const { return _entries ? static_cast<int>(_entries->size()) : 0; }

    /// Changes the list, or a copy of it while a raise walks it.
    void Edit(auto change) {
        heldEventHandlers -= Size();
        if (!_entries)
            _entries = std::make_shared<std::vector<Entry>>();
        else if (_entries.use_count() > 1)
            _entries = std::make_shared<std::vector<Entry>>(*_entries);
        std::erase_if(*_entries, std::not_fn(IsLive));
        change(*_entries);
        heldEventHandlers += Size();
    }

    std::shared_ptr<std::vector<Entry>> _entries;
};

} // namespace Engine
