/*
 * Checks that preferences survive restarts, kills, damaged files and a full disk. Each World
 * opened on the same plan stands for one launch: it loads what the folder holds, stores changes as
 * it steps and again when it closes. The tests therefore use scopes to end one launch before the
 * next reads the folder.
 */
#include "engine/platform/preferences.hpp"

#include "support/process.hpp"
#include "support/world.hpp"

#include <csignal>
#include <thread>

#include <sys/resource.h>
#include <unistd.h>

using namespace Engine;
using namespace Engine::Preferences;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class StoredPreferences : public testing::Test {
protected:
    TemporaryFolder folder;
    // Reads folder, so it must stay declared after it.
    LaunchPlan plan{.dataFolder = folder.Path()};
};

/// While it lives no file can grow, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        // Writing past the size limit raises SIGXFSZ, which by default ends the process; ignored,
        // it lets the write fail with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_usual);
        // Just the soft limit drops to zero. The hard one stays, so the destructor can raise the
        // limit again without privilege.
        const rlimit none{0, _usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_usual); }

private:
    rlimit _usual{};
};

TEST_F(StoredPreferences, KeepTheirKindsValuesAndDeletionsOverARestart) {
    // The explicit length of 26 bytes keeps the NUL inside the string and counts the two bytes of
    // é.
    const std::string awkward{"42'); DROP TABLE prefs;\0é", 26};
    {
        World world{plan};
        SetInt("cleared", 1);
        // Stores the value first, so that the deletion has to reach the file and not merely a
        // pending change.
        world.Step();
        DeleteAll();
        SetInt("deleted", 1);
        world.Step();
        Delete("deleted");
        // Too large for 32 bits, so GetInt falls back to -1 below, and too large for a double to
        // hold its last digit.
        SetInt("ticks", 638'000'000'000'000'001);
        SetFloat("whole", 3);
        SetText("digits", "12");
        SetText(awkward, awkward);
    }
    World world{plan};
    EXPECT_FALSE(HasKey("cleared") || HasKey("deleted"));
    EXPECT_EQ(GetInt64("ticks"), 638'000'000'000'000'001);
    EXPECT_EQ(GetInt("ticks", -1), -1);
    EXPECT_EQ(GetFloat("whole"), 3);
    EXPECT_EQ(KindOf("digits"), Kind::Text);
    EXPECT_EQ(GetInt("digits", -1), -1);
    EXPECT_EQ(GetText(awkward), awkward);
}

TEST_F(StoredPreferences, HoldAWholeFrameAfterAKillInMidWrite) {
    constexpr int Keys = 40;
    // One letter per frame: frame 27 gives all b's. With 40 keys of 3000 characters a frame is
    // some 120 kB, time enough for a kill to land within a write.
    const auto textOf = [](int frame) { return std::string(3000, 'a' + frame % 26); };
    int lastFrame = 0;
    for (int round = 0; round < 8; ++round) {
        Process game{[&] {
            World world{plan};
            Application::SetMinimised(round % 2 == 1);
            for (int frame = GetInt("frame") + 1;; ++frame) {
                SetInt("frame", frame);
                for (int key = 0; key < Keys; ++key)
                    SetText(std::to_string(key), textOf(frame));
                world.Step();
                dprintf(STDOUT_FILENO, "stored");
            }
        }};
        ASSERT_TRUE(game.AwaitOutput("stored")) << game.Errors();
        // Moves the kill from 0 to 49 ms after the first stored frame over the eight rounds.
        std::this_thread::sleep_for(round * 7ms);
        ASSERT_EQ(game.Stop(SIGKILL), -SIGKILL);

        World world{plan};
        EXPECT_THAT(world.Logged(Log::Channel::Warning), IsEmpty());
        // At least one frame was stored before the kill, so the number must have grown.
        EXPECT_GT(GetInt("frame"), lastFrame);
        lastFrame = GetInt("frame");
        // A single key with another frame's letter would mean that half a frame was stored.
        for (int key = 0; key < Keys; ++key)
            ASSERT_EQ(GetText(std::to_string(key)), textOf(lastFrame));
    }
}

TEST_F(StoredPreferences, StartAfreshAndKeepEveryDamagedFile) {
    {
        World world{plan};
        SetText("long", std::string(20'000, 'x'));
    }
    const std::string sound = folder.Read("prefs.sqlite3");
    // One file that is no database, one cut in half, and one whose second 4096 bytes are
    // overwritten while its header stays whole.
    const std::vector<std::string> damaged{"This is no database, whatever its name", sound.substr(0, sound.size() / 2),
                                           std::string{sound}.replace(4096, 4096, 4096, '\xff')};
    for (const std::string& content : damaged) {
        folder.Write("prefs.sqlite3", content);
        World world{plan};
        EXPECT_THAT(world.Logged(Log::Channel::Warning), ElementsAre(HasSubstr("damaged")));
        EXPECT_FALSE(HasKey("long"));
        SetInt("coins", 5);
    }
    // The copies are numbered from 1 in the order the damage was met, and hold the damaged bytes
    // unchanged.
    for (std::size_t index = 0; index < damaged.size(); ++index)
        EXPECT_TRUE(folder.Read(fmt::format("prefs.sqlite3.damaged-{}", index + 1)) == damaged[index]) << index;
    World world{plan};
    EXPECT_EQ(GetInt("coins"), 5);
}

TEST_F(StoredPreferences, WarnOnceOnAFullDiskAndCatchUpWhenThereIsRoom) {
    {
        World world{plan};
        {
            const FullDisk fullDisk;
            for (int coins = 1; coins <= 3; ++coins) {
                SetInt("coins", coins);
                world.Step();
            }
        }
        // Three failed frames give one warning. Room is back by now, so closing this world saves
        // the last value, 3.
        EXPECT_THAT(world.Logged(Log::Channel::Warning), ElementsAre(HasSubstr("cannot be saved")));
    }
    // An optional, so that the limit can be lifted while the world that started under it lives on.
    std::optional<FullDisk> fullFromTheStart{std::in_place};
    World world{plan};
    fullFromTheStart.reset();
    EXPECT_EQ(GetInt("coins"), 3);
    EXPECT_THAT(world.Logged(Log::Channel::Warning), ElementsAre(HasSubstr("cannot be saved")));
}

TEST_F(StoredPreferences, LiveInMemoryWhenTheFolderCannotBeMade) {
    // The parent of this path is an ordinary file, so no folder can be created there.
    World world{{.dataFolder = folder.Write("file", "") / "data"}};
    SetInt("coins", 5);
    world.Step();
    EXPECT_EQ(GetInt("coins"), 5);
    EXPECT_THAT(world.Logged(Log::Channel::Warning), ElementsAre(HasSubstr("cannot be saved")));
}

} // namespace
