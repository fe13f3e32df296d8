/*
 * Routes the engine's log into a list for the length of a test and turns unexpected exceptions
 * into test failures. The sink is in place before launch and is removed only after shutdown, so
 * exceptions logged during either are counted as well.
 */
#include "support/world.hpp"

using namespace Engine;

World::World(const LaunchPlan& plan) {
    Log::SetSink([this](Log::Channel channel, std::string_view line) {
        _log.emplace_back(channel, line);
        if (channel != Log::Channel::Exception)
            return;
        if (_expectedExceptions == 0)
            ADD_FAILURE() << "An exception escaped: " << line;
        else
            --_expectedExceptions;
    });
    Application::Launch(plan);
}

World::~World() {
    Application::Shutdown();
    // The sink captures `this`, so it must not outlive the world.
    Log::SetSink({});
    // Checked after shutdown, because an expected exception may be logged as late as that.
    EXPECT_EQ(_expectedExceptions, 0) << "An expected exception was never logged";
}

std::vector<std::string> World::Logged(Log::Channel channel) const {
    std::vector<std::string> lines;
    for (const auto& [lineChannel, line] : _log) {
        if (lineChannel == channel)
            lines.push_back(line);
    }
    return lines;
}
