#include "sdk/journal/journal.hpp"

#include "sdk/mobile_analytics/mobile_analytics.hpp"
#include "support/temporary_folder.hpp"
#include "support/world.hpp"

#include <sstream>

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

TEST(Journal, AFileThatCannotBeWrittenIsOneWarning) {
    const TemporaryFolder folder;
    create_directory(folder.Path() / Journal::FileName);
    const World world{{.dataFolder = folder.Path()}};
    Journal::Record({"test", "first"});
    Journal::Record({"test", "second"});
    EXPECT_THAT(world.Logged(Engine::Log::Channel::Warning), testing::SizeIs(1));
}
