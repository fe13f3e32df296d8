/*
 * Checks which messages loggers let through, on which channel and with what prefix. One static
 * switch silences all of them, so the fixture turns it off before and after each test.
 */
#include "core/zep_log.hpp"
#include "support/world.hpp"

using namespace ZephyrLog;
using Engine::Log::Channel;
using testing::ElementsAre;

namespace {

class Loggers : public WorldTest {
protected:
    Loggers() { ZepLog::IsDebugModeOn = false; }
    ~Loggers() override { ZepLog::IsDebugModeOn = false; }
};

TEST_F(Loggers, WriteOnlyWhileSwitchedOnAndFromTheirOwnLevelUp) {
    // None as the level lets everything through.
    const ZepLog chatty{"X", DebugLevels::None};
    const ZepLog terse{"", DebugLevels::Warning};
    chatty.Error("switched off");
    ZepLog::IsDebugModeOn = true;
    for (const ZepLog& log : {chatty, terse}) {
        log.Debug("a");
        log.Info("b", "P");
        log.Warning("c");
        log.Error("d");
    }
    EXPECT_THAT(world.Logged(Channel::Info), ElementsAre("[X] [P]: b"));
    // Debug messages arrive as warnings with an extra tag. The terse logger drops Debug and Info,
    // and its empty name leaves no brackets.
    EXPECT_THAT(world.Logged(Channel::Warning), ElementsAre("[DEBUG] [X] : a", "[X] : c", ": c"));
    EXPECT_THAT(world.Logged(Channel::Error), ElementsAre("[X] : d", ": d"));
}

} // namespace
