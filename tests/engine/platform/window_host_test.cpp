/*
 * Opens a real window on a virtual display and drives it with xdotool, signals and pings. Input
 * arrives from another process, so the tests keep ticking the application until the expected state
 * shows or the wait gives up. Where the test does not have a process to itself, the set-up and the
 * test bodies return at once.
 */
#include "engine/platform/window_host.hpp"

#include "engine/application.hpp"
#include "engine/platform/input.hpp"
#include "support/process.hpp"
#include "support/sole_process.hpp"

#include <csignal>

#include <gtest/gtest.h>

using namespace Engine;

namespace {

/// Each test opens its window in a process of its own.
class RealWindow : public testing::Test {
protected:
    void SetUp() override {
        if (!isAlone)
            return;
        VirtualDisplay::ForWindows();
        // The picture is a fifth of the screen's size, between two bars of 100 pixels.
        host = OpenWindowHost({.title = "Probe", .size = glm::ivec2{416, 468}});
        Application::Launch({});
    }
    void TearDown() override {
        if (host)
            Application::Shutdown();
    }

    // Ticks before each look at the condition, since the application takes in events as it ticks.
    static bool TickUntil(const std::function<bool()>& condition) {
        return Eventually([&] {
            Application::Tick();
            return condition();
        });
    }

    static void Xdotool(std::vector<std::string> command) {
        // The search waits for a window titled exactly Probe, which the command then names as %1.
        command.insert(command.begin(), {"xdotool", "search", "--sync", "--name", "^Probe$"});
        Process tool{command};
        ASSERT_EQ(tool.Wait(), 0) << tool.Errors();
    }

    const bool isAlone = HasProcessToItself();
    std::unique_ptr<Host> host;
};

TEST_F(RealWindow, TakesClicksOnThePictureAndKeysAndQuitsOnASignal) {
    if (!isAlone)
        return;
    std::vector<Vec2> presses;
    Input::PointerChanged.Add(Scene::Create("Witness"), [&](PointerChange change) {
        if (change.kind == PointerChange::Kind::Down)
            presses.push_back(change.position);
    });
    Xdotool({"mousemove", "--window", "%1", "50", "100", "click", "1"});
    Xdotool({"mousemove", "--window", "%1", "154", "100", "click", "1"});
    ASSERT_TRUE(TickUntil([&] { return !presses.empty(); }));
    // The first click, at x = 50, falls on a bar and is dropped. The second gives (154 - 100) * 5
    // = 270 and, with y counted from the bottom, (468 - 100) * 5 = 1840.
    EXPECT_NEAR(presses[0].x, 270, 5);
    EXPECT_NEAR(presses[0].y, 1840, 5);

    Xdotool({"windowfocus", "--sync", "%1"});
    // Window 0 sends the key to whichever window has the focus, so the focus has to be set first.
    Xdotool({"key", "--window", "0", "F1"});
    EXPECT_TRUE(TickUntil([] { return Input::WasPressed(Key::F1); }));

    Xdotool({"windowunmap", "%1"});
    EXPECT_TRUE(TickUntil(&Application::IsPaused));
    Xdotool({"windowmap", "%1"});
    EXPECT_TRUE(TickUntil(std::not_fn(&Application::IsPaused)));

    EXPECT_FALSE(Application::IsQuitRequested());
    std::raise(SIGINT);
    EXPECT_TRUE(TickUntil(&Application::IsQuitRequested));

    // The signal ends that run alone.
    Application::Shutdown();
    // Also leaves a running application for TearDown to shut down.
    Application::Launch({});
    Application::Tick();
    EXPECT_FALSE(Application::IsQuitRequested());
}

TEST_F(RealWindow, PingsWithoutPrivilege) {
    if (!isAlone)
        return;
    const auto answered = Network::Ping("127.0.0.1");
    const auto malformed = Network::Ping("no such host");
    ASSERT_TRUE(TickUntil([&] { return answered.IsDone() && malformed.IsDone(); }));
    EXPECT_GE(answered.Result(), 0);
    EXPECT_EQ(malformed.Result(), Network::FailedPing);
}

} // namespace
