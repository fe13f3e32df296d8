#include "sdk/journal/journal.hpp"

#include "sdk/mobile_analytics/mobile_analytics.hpp"
#include "support/process.hpp"
#include "support/temporary_folder.hpp"
#include "support/world.hpp"

#include <csignal>
#include <sstream>
#include <thread>

#include <unistd.h>

using namespace Sdk;

TEST(Journal, AnEventIsOneLineOfJsonWhateverItsText) {
    const TemporaryFolder folder;
    const World world{{.dataFolder = folder.Path()}};
    MobileAnalytics::LogEvent("bare");
    MobileAnalytics::LogEvent("sale", {{"text", "a\nb\xFF"}, {"amount", 0.5}});
    EXPECT_EQ(folder.Read(Journal::FileName),
              R"({"service":"mobile-analytics","event":"bare","parameters":{}})"
              "\n"
              R"({"service":"mobile-analytics","event":"sale","parameters":{"text":"a\nb)"
              "\uFFFD"
              R"(","amount":0.5}})"
              "\n");
}

TEST(Journal, AFullFileKeepsItsNewestLinesWhole) {
    constexpr int Count = 150;
    const TemporaryFolder folder;
    const World world{{.dataFolder = folder.Path()}};
    for (int number = 0; number < Count; ++number) {
        Journal::Record({"test", std::string(10'000, 'x'), {{"number", number}}});
        ASSERT_LE(file_size(folder.Path() / Journal::FileName), Journal::MaxBytes);
    }
    Journal::Record({"test", std::string(Journal::MaxBytes, 'x')});

    std::vector<int> numbers;
    std::istringstream lines{folder.Read(Journal::FileName)};
    for (std::string line; std::getline(lines, line);)
        numbers.push_back(nlohmann::json::parse(line).at("parameters").at("number"));
    ASSERT_GT(numbers.size(), 20);
    EXPECT_EQ(numbers.back(), Count - 1);
    EXPECT_EQ(numbers.front(), Count - numbers.size());
}

TEST(Journal, AKillWhileAFullFileIsCutLeavesItsLinesWhole) {
    // Five of these fill the file, so it is cut again and again.
    const std::string large(Journal::MaxBytes / 5, 'x');
    for (int round = 0; round < 100; ++round) {
        const TemporaryFolder folder;
        Process writer{[&] {
            const World world{{.dataFolder = folder.Path()}};
            for (int number = 0;; ++number) {
                Journal::Record({"test", large, {{"number", number}}});
                if (number == 10)
                    dprintf(STDOUT_FILENO, "cut");
            }
        }};
        ASSERT_TRUE(writer.AwaitOutput("cut")) << writer.Errors();
        std::this_thread::sleep_for(round % 25 * 50us);
        ASSERT_EQ(writer.Stop(SIGKILL), -SIGKILL);

        std::istringstream lines{folder.Read(Journal::FileName)};
        std::vector<std::string> whole;
        for (std::string line; std::getline(lines, line) && nlohmann::json::accept(line);)
            whole.push_back(line);
        EXPECT_THAT(whole, testing::SizeIs(testing::Ge(2))) << round;
    }
}

TEST(Journal, AFileThatCannotBeWrittenIsOneWarning) {
    const TemporaryFolder folder;
    create_directory(folder.Path() / Journal::FileName);
    const World world{{.dataFolder = folder.Path()}};
    Journal::Record({"test", "first"});
    Journal::Record({"test", "second"});
    EXPECT_THAT(world.Logged(Engine::Log::Channel::Warning), testing::SizeIs(1));
}
