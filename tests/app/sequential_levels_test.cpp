/*
 * Checks which level key the sequential selectors answer for a given player level. LaunchWith has
 * to come first, because the selectors draw on a running game; a test then builds a selector and
 * asks it for a run of levels through Next. Covered are the remote list, a list that shares its
 * turns with a default, the feature switched off, and bad input, which gives an error in the log
 * and still a key to play.
 */
#include "game/flow/game_config.hpp"
#include "game/flow/sequential_level_controller.hpp"
#include "game_flow.hpp"

using namespace GameFlowTests;
namespace Sequential = Game::Scripts::Controllers::SequentialLevelController;
using Selector = Sequential::SequentialLevelController;
using Builder = Sequential::SequentialLevelControllerBuilder;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// The selectors read the level templates, the stored player level and the remote settings of the launched game.
class SequentialLevels : public GameFlow {
protected:
    void LaunchWith(nlohmann::json settings) {
        RegisterTestLevel("Alpha", std::nullopt);
        RegisterTestLevel("Beta", std::nullopt);
        // Nope is registered nowhere, so each test that uses the list also meets a key without a
        // level.
        settings["sequentialGameOrder"] = "Alpha,Nope,Beta";
        Launch(settings);
        ASSERT_TRUE(world->AdvanceUntil([] { return GameController::Instance()->IsInitialized(); }));
    }

    // Asks for `count` levels in a row, beginning with `fromLevel`: 4 and 2 ask for levels 4 and
    // 5.
    static std::vector<std::string> Next(Selector& controller, int fromLevel, int count) {
        std::vector<std::string> keys;
        for (int level = fromLevel; level < fromLevel + count; ++level)
            keys.push_back(controller.GetNextLevel(level));
        return keys;
    }

    std::vector<std::string> Errors() const { return world->Logged(Log::Channel::Error); }

    static const ZephyrGM::RemoteSettings::RemoteString& Order() { return GameConfig::Instance().SequentialGameOrder; }
};

TEST_F(SequentialLevels, TheRemoteListComesInTurnPassingOverKeysWithoutALevel) {
    LaunchWith({});
    // Without Nope the list has two keys, so odd levels give Alpha and even ones Beta.
    EXPECT_THAT(Next(*Selector::CreateWithLevelInfos(), 1, 4), ElementsAre("Alpha", "Beta", "Alpha", "Beta"));
}

TEST_F(SequentialLevels, AListTakesTurnsWithTheDefaultByItsIntervalAndStartsWhereTheStoredLevelPlacesIt) {
    LaunchWith({});
    // With an interval of 2 the list answers levels 1 and 3 and the default levels 2 and 4. The
    // list moves on by one key at each of its own turns, so Beta is not skipped.
    const auto everyOther = Builder{}.AddLevel("MainGame").AddLevelManyRemote(Order(), 0, 2);
    EXPECT_THAT(Next(*everyOther.Build(), 1, 4), ElementsAre("Alpha", "MainGame", "Beta", "MainGame"));

    // Levels 1 to 3 would have given Alpha, Beta and Alpha.
    Player().SetPlayerLevel(4);
    // The stored level is set before the selector is built, since it decides where the list
    // starts: the fourth turn in a list of two is Beta.
    const auto inTurn = Builder{}.AddLevel("MainGame").AddLevelMany({"Alpha", "Beta"});
    EXPECT_THAT(Next(*inTurn.Build(), 4, 2), ElementsAre("Beta", "Alpha"));
}

TEST_F(SequentialLevels, SwitchedOffEveryLevelIsTheDefault) {
    LaunchWith({{"sequentialGameEnabled", false}});
    EXPECT_THAT(Next(*Selector::CreateWithLevelInfos(), 1, 3), ElementsAre("MainGame", "MainGame", "MainGame"));
}

TEST_F(SequentialLevels, ABadIntervalAListWithoutLevelsOrNoDefaultGiveAnErrorAndAnAnswer) {
    LaunchWith({});
    Player().SetPlayerLevel(5);
    const auto noInterval = Builder{}.AddLevel("MainGame").AddLevelManyRemote(Order(), 0, 0);
    // Both answers come from the list and none from the default, so an interval of 0 does not
    // silence the list.
    EXPECT_THAT(Next(*noInterval.Build(), 5, 2), ElementsAre("Beta", "Alpha"));
    EXPECT_THAT(Errors(), Contains(HasSubstr("interval of 0 is below 1")));

    const auto nothingThere = Builder{}.AddLevel("MainGame").AddLevelMany({"Nope", "Gone"});
    // Both keys are passed over, which leaves the list empty, and the default steps in.
    EXPECT_EQ(nothingThere.Build()->GetNextLevel(5), "MainGame");
    EXPECT_THAT(Errors(), Contains(HasSubstr("None of the levels \"Nope,Gone\" exists")));

    // The list starts at level 10 and so has no say at level 5.
    const auto notYet = Builder{}.AddLevel("SlapGame").AddLevelManyRemote(Order(), 10, 1);
    EXPECT_EQ(notYet.Build()->GetNextLevel(5), "SlapGame") << "an entry that is not the default still qualifies";
    const auto noDefault = Builder{}.AddLevelManyRemote(Order(), 10, 1);
    // MainGame is the answer even though this builder was never given it.
    EXPECT_EQ(noDefault.Build()->GetNextLevel(5), "MainGame");
    EXPECT_THAT(Errors(), Contains(HasSubstr("no default level")));
}

} // namespace
