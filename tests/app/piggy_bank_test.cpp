#include "game/flow/level_template.hpp"
#include "game_flow.hpp"

using namespace GameFlowTests;
using testing::ElementsAre;

namespace {

/// What the player saw of the piggy bank at the end of one won level.
struct BankSight {
    int savings = 0;
    bool isBroken = false;

    bool operator==(const BankSight&) const = default;
    friend void PrintTo(const BankSight& sight, std::ostream* out) {
        *out << sight.savings << " layers of savings" << (sight.isBroken ? ", broken" : "");
    }
};

/// A level that is won as a victim level is, through the end scene with the piggy bank.
void RegisterVictimLevel(const std::string& key) {
    Resources::Register("Levels/Level_" + key, [](SceneObject& root) {
        TestLevel& level = root.Add<TestLevel>();
        level.outcome = std::nullopt;
        level.onStart = [](TestLevel& self) {
            self.After(GameSeconds(TestLevel::PlaySeconds),
                       [&self] { self.Object().GetInChildren<VictimLevelEndController>()->StartLevelEndSequence(0); });
        };
        AddEndScene(root);
    });
}

class PiggyBank : public GameFlow {
protected:
    /// Watches the bank in every frame until the next level starts.
    BankSight WinAndWatch() {
        struct Watch : Tracked {
        } watch;
        BankSight sight;
        Application::Ticked.Add(watch, [&](float) {
            const Ref<SceneObject> bank = Scene::FindNamed("PiggyBank");
            if (!bank)
                return;
            const Ref<SceneObject> pig = bank->FindChild("Pig");
            const Ref<SceneObject> savings = pig ? pig->FindChild("Savings") : Ref<SceneObject>{};
            if (savings) {
                const auto shown = std::ranges::count_if(
                    savings->Children(), [](const Ref<SceneObject>& layer) { return layer->IsActive(); });
                sight.savings = std::max(sight.savings, static_cast<int>(shown));
            }
            const Ref<SceneObject> fragments = bank->FindChild("Fragments");
            sight.isBroken = sight.isBroken || (fragments && fragments->IsActive());
        });
        EXPECT_TRUE(AwaitPanel(GameContentTypes::GameOverPanel));
        // A full bank bursts just after the panel has come up.
        world->Advance(2s);
        TapButton(DeclineButtonName);
        AwaitNextLevel();
        return sight;
    }
};

TEST_F(PiggyBank, FillsAStepEachWinBurstsAtTheFourthAndStartsAgainEmpty) {
    RegisterVictimLevel("Victim");
    Launch({{"sequentialGameOrder", "Victim"}, {"isChooseSideEnabled", false}});
    AwaitNextLevel();
    std::vector<BankSight> sights;
    std::vector<int> fills;
    for (int level = 0; level < 5; ++level) {
        sights.push_back(WinAndWatch());
        fills.push_back(Player().PiggyBankFillAmount());
    }
    EXPECT_THAT(sights, ElementsAre(BankSight{0, false}, BankSight{1, false}, BankSight{2, false}, BankSight{3, true},
                                    BankSight{0, false}));
    EXPECT_THAT(fills, ElementsAre(1, 2, 3, 0, 1));
}

} // namespace
