#pragma once

#include "engine/scene/callback.hpp"
#include "engine/scene/per_run.hpp"

#include <string>
#include <variant>
#include <vector>

/// Stands in for the mobile-analytics SDK.
namespace Sdk::MobileAnalytics {

inline constexpr const char* Service = "mobile-analytics";

enum class Availability { Available, Unavailable };
const char* NameOf(Availability status);

struct AppInstance {
    std::string identifier;
};

struct Parameter {
    std::string name;
    std::variant<std::string, double> value;
};

/// Answers at the next tick, on the main thread.
void CheckDependencies(Engine::Callback<Availability> answer);
/// Lives as long as the process.
const AppInstance& DefaultApp();
/// Works whether or not the check has finished.
void LogEvent(const std::string& name, const std::vector<Parameter>& parameters = {});

/// For tests: what the check answers.
struct Script {
    Availability availability = Availability::Available;
};
/// For one run.
inline Engine::PerRun<Script> script;

} // namespace Sdk::MobileAnalytics
