/*
 * Checks how observable containers and the stats built on them pass on changes and turn into
 * stored text. A hat stands for a model that reports its own changes, and the fixture counts what
 * reaches a container's or stat's event. Growing the hat and then taking the count shows whether a
 * container still listens to it. The stat tests compare the JSON text after changes made through
 * the stat, through its container or through a model inside.
 */
#include "core/stats/collection_stats.hpp"

#include "support/world.hpp"

using namespace Plugins::KeshStats::Models;
using namespace Plugins::Utility;
using namespace testing;
using namespace std::string_literals;
using std::shared_ptr;

namespace {

struct Hat : IObservableModel {
    int size = 0;

    void Grow() {
        ++size;
        PropertyChanged.Raise();
    }
};

void to_json(Json& json, const Hat& hat) {
    json = {{"size", hat.size}};
}

void from_json(const Json& json, Hat& hat) {
    hat.size = json.value("size", 0);
}

class Collections : public WorldTest {
protected:
    void Count(Engine::Event<>& event) {
        // The handler captures the fixture but is owned by the process, so a counted event must
        // not be raised once the fixture has ended.
        event.Add(Engine::Owner::Process(), [this] { ++_changes; });
    }
    int TakeChanges() { return std::exchange(_changes, 0); }
    // Drops earlier changes first, so that just this growth counts. Each call leaves the hat one
    // size larger, which the object stat test relies on.
    bool HearsTheHat() {
        _changes = 0;
        hat->Grow();
        return TakeChanges() > 0;
    }

    shared_ptr<Hat> hat = std::make_shared<Hat>();

private:
    int _changes = 0;
};

TEST_F(Collections, AListWatchesAModelFromAddToRemove) {
    ObservableList<shared_ptr<Hat>> list;
    Count(list.Changed);
    list.Add(hat);
    EXPECT_TRUE(HearsTheHat());
    EXPECT_TRUE(list.Remove(hat));
    EXPECT_FALSE(list.Remove(hat));
    // The add was taken by HearsTheHat. The first Remove raises one change and the failed second
    // one raises none.
    EXPECT_EQ(TakeChanges(), 1);
    EXPECT_FALSE(HearsTheHat());
    list.Add(hat);
    list.Clear();
    EXPECT_FALSE(HearsTheHat());
    list.Add(hat);
    list.RemoveAt(0);
    // RemoveAt, unlike Remove and Clear, leaves the list listening to the model.
    EXPECT_TRUE(HearsTheHat());
    EXPECT_THROW(list.RemoveAt(0), std::out_of_range);
}

TEST_F(Collections, ATableWatchesWhatWasAddedButNotWhatWasSet) {
    ObservableDict<std::string, shared_ptr<Hat>> table;
    Count(table.Changed);
    table.Set("set", hat);
    EXPECT_THROW(table.Add("set", hat), std::invalid_argument);
    // The one change is from Set: Add throws on a key in use before it raises anything.
    EXPECT_EQ(TakeChanges(), 1);
    EXPECT_FALSE(HearsTheHat());
    table.Add("added", hat);
    EXPECT_TRUE(HearsTheHat());
    EXPECT_THAT(table.Keys(), ElementsAre("set", "added"));
    EXPECT_TRUE(table.Contains({"added", hat}));
    EXPECT_TRUE(table.Remove("added"));
    EXPECT_FALSE(HearsTheHat());
    EXPECT_THROW(table["added"], std::out_of_range);
}

TEST_F(Collections, AContainerAndItsModelsMayEndInEitherOrder) {
    auto list = std::make_unique<ObservableList<shared_ptr<Hat>>>();
    Count(list->Changed);
    list->Add(std::make_shared<Hat>());
    // Drops the last owner of the model while the list stays. Below, the list goes first, and the
    // hat that outlives it must not call into it.
    list->RemoveAt(0);
    list->Add(hat);
    list.reset();
    EXPECT_FALSE(HearsTheHat());
}

TEST_F(Collections, AListStatKeepsItsTextInStepWithItsList) {
    ListStat<int> stat{"[1, 2]"};
    EXPECT_EQ(stat.Current(), R"({"_list":[1,2]})");
    const auto list = stat.Get<shared_ptr<ObservableList<int>>>();
    Count(stat.Changed);
    list->Add(3);
    EXPECT_EQ(TakeChanges(), 1);
    // Adding to the list has already renewed the stat's text, so setting that same text is no
    // change.
    EXPECT_FALSE(stat.Set(R"({"_list":[1,2,3]})"));

    EXPECT_TRUE(stat.Set(R"({ "_list": [7, 8] })"));
    // One Set of two items raises Changed four times, so a listener may hear it several times for
    // a single call. The list fetched earlier is refilled in place, not replaced.
    EXPECT_EQ(TakeChanges(), 4);
    EXPECT_THAT(std::vector(list->begin(), list->end()), ElementsAre(7, 8));
    EXPECT_THROW(stat.Set("{"), Json::exception);
    EXPECT_THROW(stat.Set(5), InvalidCastError);
    EXPECT_THROW(stat.Get<std::string>(), InvalidCastError);
    EXPECT_EQ(stat.Current(), R"({"_list":[7,8]})");

    // Neither the failed calls above nor Reconstruct raise Changed, and the list fetched before it
    // no longer reaches the stat.
    stat.Reconstruct(R"({"_list":[9]})");
    list->Clear();
    EXPECT_EQ(TakeChanges(), 0);
    // An item spelled like the wrapper's key is still an item.
    EXPECT_EQ(ListStat<std::string>{R"(["_list"])"}.Current(), R"({"_list":["_list"]})");
}

TEST_F(Collections, TheModelsOfADefaultMakeTheirStatDirty) {
    // The hat is made from the default text, with no Add or Set by the test, and must be watched
    // all the same.
    ListStat<shared_ptr<Hat>> stat{R"([{"size":1}])"};
    (*stat.Get<shared_ptr<ObservableList<shared_ptr<Hat>>>>())[0]->Grow();
    EXPECT_TRUE(stat.IsDirty());
    EXPECT_EQ(stat.Current(), R"({"_list":[{"size":2}]})");
}

TEST_F(Collections, ATableIsReadFromUnevenArrays) {
    // A key without a value gets 0. For a repeated key the later value wins, so 1 goes from 5 to
    // 6, and the surplus 7 is dropped.
    for (const auto& [text, stored] : {
             std::pair{"", R"({"_keys":[],"_values":[]})"},
             {R"({"_keys":[2,1],"_values":[5]})", R"({"_keys":[2,1],"_values":[5,0]})"},
             {R"({"_keys":[1,1],"_values":[5,6,7]})", R"({"_keys":[1],"_values":[6]})"},
         })
        EXPECT_EQ((DictStat<int, int>{text}.Current()), stored);
}

TEST_F(Collections, AnObjectStatFollowsOnlyTheModelThatItHolds) {
    ObjectStat<Hat> stat;
    Count(stat.Changed);
    EXPECT_TRUE(stat.Set(hat));
    EXPECT_TRUE(HearsTheHat());
    EXPECT_EQ(stat.Current(), R"({"size":1})");
    // The same pointer is no change, even though the hat has grown since.
    EXPECT_FALSE(stat.Set(hat));

    // Text makes a new model, so the stat lets go of the old hat.
    EXPECT_TRUE(stat.Set(R"({"size":9})"));
    EXPECT_EQ(stat.Get<shared_ptr<Hat>>()->size, 9);
    EXPECT_FALSE(HearsTheHat());
    EXPECT_THAT([&] { stat.Set(1); }, ThrowsMessage<InvalidCastError>("Cannot cast value of type Int32 to type Hat"s));
}

} // namespace
