#pragma once

#include "sdk/journal/journal.hpp"

/// Stands in for the engine's own analytics service, which needs no start-up.
namespace Sdk::EngineAnalytics {

inline constexpr const char* Service = "engine-analytics";

/// `parameters` is an object, or null.
inline void CustomEvent(const std::string& name, const nlohmann::ordered_json& parameters) {
    Journal::Record({Service, name, parameters});
}

} // namespace Sdk::EngineAnalytics
