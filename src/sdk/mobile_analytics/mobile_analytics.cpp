/*
 * Answers the dependency check from the test script and turns logged events into journal entries.
 */
#include "sdk/mobile_analytics/mobile_analytics.hpp"

#include "engine/application.hpp"
#include "sdk/journal/journal.hpp"

namespace Sdk::MobileAnalytics {

const char* NameOf(Availability status) {
    return status == Availability::Available ? "Available" : "Unavailable";
}

void CheckDependencies(Engine::Callback<Availability> answer) {
    // The script is read when the tick comes, so a change made before then still counts.
    Engine::Application::Ticked.Once(answer.OwnedBy(), [answer] { answer(script->availability); });
}

const AppInstance& DefaultApp() {
    static const AppInstance app{Engine::Application::Identifier()};
    return app;
}

void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    Journal::Entry entry{Service, name};
    // The first assignment turns the null parameters into an object; a repeated name keeps its
    // last value.
    for (const Parameter& parameter : parameters)
        std::visit([&](const auto& value) { entry.parameters[parameter.name] = value; }, parameter.value);
    Journal::Record(entry);
}

} // namespace Sdk::MobileAnalytics
