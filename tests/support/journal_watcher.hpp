#pragma once

#include "sdk/journal/journal.hpp"

#include <map>

/// Collects what the stand-ins journal while it lives.
class JournalWatcher : public Engine::Tracked {
public:
    JournalWatcher() { Sdk::Journal::Recorded.Add(this, &JournalWatcher::Keep); }

    /// A service's events since the last call, each as its name, followed by a blank and its parameters' JSON if it
    /// has any.
    std::vector<std::string> Take(const std::string& service) { return std::exchange(_events[service], {}); }

private:
    void Keep(const Sdk::Journal::Entry& entry) {
        _events[entry.service].push_back(entry.event + (entry.parameters.empty() ? "" : " " + entry.parameters.dump()));
    }

    std::map<std::string, std::vector<std::string>> _events;
};
