#pragma once

#include "engine/application.hpp"
#include "engine/log/log.hpp"
#include "engine/platform/headless_host.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

/// A launched engine on a hand-stepped clock. An exception that the engine logs fails the test, unless it is expected.
/// The world owns what a test hangs on the engine's lasting events, such as a lambda that captures the test's locals:
/// `Application::Ticked.Add(world, [&] { ... })` is dropped with the world, where `Owner::Process()` would outlive it.
class World : public Engine::HeadlessHost, public Engine::Tracked {
public:
    explicit World(const Engine::LaunchPlan& plan = {});
    ~World() override;

    /// The lines logged so far on a channel.
    std::vector<std::string> Logged(Engine::Log::Channel channel) const;
    /// Lets this many more exceptions be logged; the test fails if they are not.
    void ExpectExceptions(int count) { _expectedExceptions += count; }

private:
    std::vector<std::pair<Engine::Log::Channel, std::string>> _log;
    int _expectedExceptions = 0;
};

class WorldTest : public testing::Test {
protected:
    World world;
};
