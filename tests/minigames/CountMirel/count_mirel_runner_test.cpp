/*
 * Checks what happens to the runners of a crowd: how they are lent by the pool, struck, taken
 * back, placed in slots, multiplied by doors and held within the track's bounds, and how the last
 * of them wins the level. Runners are lent by the pool and appear in the roster's list, and the
 * tests compare those two views with the events raised on the way. Much of the behaviour is
 * delayed, so a test acts, advances the clock past the delay and only then looks. The first
 * fixture keeps a permanent runner at the front of the list; the second has pooled runners only,
 * so its crowd can run out.
 */
#include "engine/physics/collider.hpp"
#include "engine/render/text_renderer.hpp"
#include "engine/scene/scene.hpp"
#include "minigames/CountMirel/count_mirel_boss_behaviour.hpp"
#include "minigames/CountMirel/count_mirel_boss_controller.hpp"
#include "minigames/CountMirel/count_mirel_doors.hpp"
#include "minigames/CountMirel/count_mirel_enemy_flock_agent_behaviour.hpp"
#include "minigames/CountMirel/count_mirel_figures_template.hpp"
#include "minigames/CountMirel/count_mirel_flock_controller.hpp"
#include "minigames/CountMirel/count_mirel_flock_input_behaviour.hpp"
#include "minigames/CountMirel/count_mirel_level_behaviour.hpp"
#include "minigames/CountMirel/count_mirel_player_behaviour.hpp"
#include "minigames/CountMirel/count_mirel_pooling_controller.hpp"
#include "support/world.hpp"

using namespace Game;
using namespace Game::Minigames::CountMirel;
using namespace Game::Minigames::CountMirel::Scripts::Behaviours;
using namespace Game::Minigames::CountMirel::Scripts::Controllers;

namespace {

// Fall, Enemy and Boss are trigger colliders laid over the runner; Kick is a direct call made
// after the physics step.
enum class Blow { Fall, Enemy, Boss, Kick };

/// A crowd of one runner that is not pooled, a pool that makes one runner at a time, and what can befall a runner.
class Runners : public WorldTest {
protected:
    // The counter hears every removal in the scene, so a test that counts removals sets it back to
    // zero before each round.
    Runners() {
        SceneObject& root = Scene::Create("Track");
        Scene::Instantiate([&](SceneObject& track) { Build(track); }, root);
        CountMirelPoolingController::CharacterRemoved.Add(root, [this](SceneObject&) { ++removals; });
    }

    void Build(SceneObject& track) {
        SceneObject& flock = track.AddChild("Flock", {.at = {0, 0, 10}});
        SceneObject& first = flock.AddChild("First");
        SceneObject& slot = flock.AddChild("Slot", {.at = {0, 0, -5}});
        TextRenderer& count = flock.AddChild("Badge").Add<TextRenderer>("1", TextFormat{});
        // The first runner is in the list from the start, so the list has a size of one when
        // nothing is lent.
        roster = flock.AddChild("Roster").Add<CountMirelFlockController>(
            CountMirelFlockValues{._countText = count, ._firstCharacter = first, ._spawnPositions = {slot}});
        // With one runner made at a time, a runner that has gone back is the one lent next, which
        // the test of a second life depends on.
        pool = track.AddChild("Pool").Add<CountMirelPoolingController>(
            CountMirelPoolingValues{._spawnTemplate = BuildCrowdRunner, ._insertPoolNumber = 1});
        // Forty metres beyond the flock, out of the way until Strike brings it close.
        SceneObject& boss = track.AddChild("Boss", {.at = {0, 0, 50}});
        AddHealth(boss);
        kicker = boss.Add<CountMirelBossController>(
            CountMirelBossControllerValues{._kickTargetLayer = MaskOf(CrowdLayers::Runner)});
    }

    static void AddHealth(SceneObject& boss) {
        boss.Add<CountMirelBossBehaviour>(CountMirelBossValues{
            ._health = 100, ._healthText = boss.AddChild("Health").Add<TextRenderer>("", TextFormat{})});
    }

    /// A runner from the pool, in its place in the crowd.
    SceneObject& Lend() {
        // The wait lets the runner reach its slot, so that Strike reads a settled position.
        SceneObject& runner = pool->GetCharacter();
        world.Advance(0.3s);
        return runner;
    }

    /// Everything in `blows` strikes within one frame.
    void Strike(SceneObject& runner, const std::vector<Blow>& blows) {
        // Read once, before anything is laid down, so that all the hazards share the same spot.
        const Vec3 at = runner.Position();
        for (const Blow blow : blows) {
            if (blow == Blow::Fall) {
                SceneObject& water = Scene::Create("Water").SetTag("Fall").SetLayer(CrowdLayers::Fall);
                hazards.emplace_back(water);
                water.SetPosition(at);
                // Only runners are met, here and in the other hazards, so those laid on the same
                // spot do not set each other off.
                water.Add<BoxCollider>(Vec3{3}).SetTrigger(true).meets = MaskOf(CrowdLayers::Runner);
            } else if (blow == Blow::Enemy) {
                SceneObject& enemy = Scene::Create("Enemy").SetTag("CountMirel_Enemy").SetLayer(CrowdLayers::Enemy);
                hazards.emplace_back(enemy);
                enemy.SetPosition(at);
                enemy.Add<RigidBody>(BodySettings{.isKinematic = true});
                enemy.Add<SphereCollider>(1.0f).SetTrigger(true).meets = MaskOf(CrowdLayers::Runner);
                enemy.Add<AI::Flocks::Agents::CountMirelEnemyFlockAgentBehaviour>();
            } else if (blow == Blow::Boss) {
                SceneObject& boss = Scene::Create("Boss").SetTag("Boss").SetLayer(CrowdLayers::Boss);
                hazards.emplace_back(boss);
                boss.SetPosition(at);
                boss.Add<CapsuleCollider>(1.0f, 3, Vec3{0, 1, 0}).SetTrigger(true).meets = MaskOf(CrowdLayers::Runner);
                AddHealth(boss);
            }
        }
        // Three metres past the runner, so that a kick finds it in front of the boss.
        kicker->Object().SetPosition(at + Vec3{0, 0, 3});
        // Long enough for a fixed step, in which all contacts come at once; the kick follows within the frame.
        world.Step(0.05s);
        // The kick comes last wherever it stands in the list, because the loop above makes no
        // hazard for it.
        if (std::ranges::find(blows, Blow::Kick) != blows.end())
            kicker->OnKick();
        // The next runner lent goes to the same part of the track and would run into whatever was
        // left here. A hazard that is already gone is passed over.
        for (const Ref<SceneObject>& hazard : hazards) {
            if (hazard)
                hazard->Destroy();
        }
        hazards.clear();
        // Back to its place far down the track, away from the lives that follow.
        kicker->Object().SetPosition({0, 0, 50});
    }

    bool IsInCrowd(const SceneObject& runner) const {
        return std::ranges::any_of(roster->FlockList(), [&](const auto& member) { return member.Get() == &runner; });
    }

    Ref<CountMirelFlockController> roster;
    Ref<CountMirelPoolingController> pool;
    Ref<CountMirelBossController> kicker;
    int removals = 0;
    std::vector<Ref<SceneObject>> hazards;
};

TEST_F(Runners, GoBackToThePoolOncePerLifeHoweverManyThingsBefallThemAtOnce) {
    // Every case begins with the fall, since the question is whether a second cause, due at
    // another moment, sends the same runner back again.
    const std::vector<std::vector<Blow>> cases{{Blow::Fall, Blow::Enemy},
                                               {Blow::Fall, Blow::Kick},
                                               {Blow::Fall, Blow::Boss, Blow::Kick},
                                               {Blow::Fall, Blow::Boss, Blow::Enemy, Blow::Kick}};
    for (const std::vector<Blow>& blows : cases) {
        removals = 0;
        SceneObject& runner = Lend();
        ASSERT_TRUE(IsInCrowd(runner));
        Strike(runner, blows);
        // Long enough for every delayed return to come due, so that a second one would be counted.
        world.Advance(3s);
        EXPECT_EQ(removals, 1) << "after " << blows.size() << " blows";
        EXPECT_TRUE(pool->Holds(runner));
        EXPECT_FALSE(IsInCrowd(runner));
        EXPECT_EQ(roster->FlockList().size(), 1U) << "only the first runner is left";
    }
}

// A return that is still pending from an earlier life must not touch the runner once it is lent
// again. Each round therefore gives it two reasons to go back and lends it out between them.
TEST_F(Runners, ThatAreLentOutAgainAreNotTakenBackByWhatBefellTheirLastLife) {
    for (const Blow spent : {Blow::Enemy, Blow::Boss}) {
        removals = 0;
        SceneObject& runner = Lend();
        Strike(runner, {Blow::Fall, spent});
        // The quicker of the two takes it back; it is lent out again before the other is due.
        const bool back = world.AdvanceUntil([&] { return pool->Holds(runner); }, 1s);
        ASSERT_TRUE(back) << "spent by " << static_cast<int>(spent) << ", removals " << removals << ", triggered "
                          << runner.Get<CountMirelPlayerBehaviour>()->IsTriggered() << ", parent "
                          << runner.Parent()->Name();
        // No time passes between the first return and this loan, so the slower return is still
        // outstanding when the new life begins.
        SceneObject& again = pool->GetCharacter();
        ASSERT_EQ(&again, &runner) << "the pool keeps only this runner";
        world.Advance(3s);
        // Still the one removal of the earlier life: the outstanding return came due within these
        // three seconds and did nothing.
        EXPECT_EQ(removals, 1);
        EXPECT_TRUE(IsInCrowd(runner));
        // From here on, whatever a blow may have changed has to read as it does for a fresh
        // runner.
        EXPECT_TRUE(runner.IsActive());
        EXPECT_FLOAT_EQ(runner.LocalScale().x, CountMirelFlockController::RunnerScale)
            << "the shrink died with its life";
        EXPECT_TRUE(runner.Get<RigidBody>()->IsKinematic());
        EXPECT_FALSE(runner.Get<CountMirelPlayerBehaviour>()->IsTriggered());
        EXPECT_TRUE(runner.Get<Collider>()->IsEnabled());
        // Handed back so that the next round is lent the same runner and starts from a crowd of
        // one.
        pool->DeathCharacter(runner);
    }
}

TEST_F(Runners, AGateAddsItsNumberOrMultipliesTheCrowdAndOnlyOneDoorOfAPairIsTaken) {
    using namespace Game::Minigames::CountMirel::Scripts::Behaviours::Doors;
    const auto crowd = [&] { return static_cast<int>(roster->FlockList().size()); };
    // Sends back every runner that a door added, so that each door meets the same crowd of seven.
    const auto shrinkTo = [&](int size) {
        // Taken from the back, which leaves the permanent runner at the front alone. The loop ends
        // only because a runner leaves the list as soon as it is sent back.
        while (crowd() > size)
            pool->DeathCharacter(*roster->FlockList().back());
    };
    // Counting starts at one because the permanent runner is already there: six loans make seven.
    for (int index = 1; index < 7; ++index)
        pool->GetCharacter();
    world.Advance(0.3s);
    ASSERT_EQ(crowd(), 7);

    int ends = 0;
    // Both kinds of door feed one counter, so a door of either kind has to raise exactly one end,
    // even when it adds nobody.
    CountMirelSumDoorBehaviour::SumEnd.Add(roster, [&] { ++ends; });
    CountMirelMultiplyDoorBehaviour::MultiplyEnd.Add(roster, [&] { ++ends; });
    const auto addDoor = [&](bool isMultiply, int value, Vec3 at) -> CountMirelBaseDoorBehaviour& {
        SceneObject& door = Scene::Create(isMultiply ? "Multiply" : "Sum").SetLayer(CrowdLayers::Door);
        door.SetPosition(at);
        door.Add<BoxCollider>(Vec3{3}).SetTrigger(true).meets = MaskOf(CrowdLayers::Runner);
        // The text holds only the sign at first; the door is expected to put its number behind it,
        // so "+" with 5 reads "+5".
        const CountMirelDoorValues values{._labelText = door.Add<TextRenderer>(isMultiply ? "x" : "+", TextFormat{}),
                                          ._mathematicalValue = value};
        // The two door types do not convert to each other, so one branch is cast to their common
        // base to give the expression a type.
        CountMirelBaseDoorBehaviour& gate =
            isMultiply ? static_cast<CountMirelBaseDoorBehaviour&>(door.Add<CountMirelMultiplyDoorBehaviour>(values))
                       : door.Add<CountMirelSumDoorBehaviour>(values);
        gate.Initialize(*pool, *roster);
        return gate;
    };

    struct Case {
        bool isMultiply;
        int value;
        // How many runners join a crowd of seven, not the size it ends with. Doubling seven adds
        // 7, while x1 and x0 both add none: multiplying by zero does not empty the crowd.
        int added;
        const char* label;
    };
    const Case cases[] = {
        {false, 5, 5, "+5"}, {false, 0, 0, "+0"}, {true, 2, 7, "x2"}, {true, 1, 0, "x1"}, {true, 0, 0, "x0"}};
    for (const Case& test : cases) {
        ends = 0;
        // A hundred metres behind, where no runner touches the collider, so that the call to
        // Interact is the only thing that opens the door.
        CountMirelBaseDoorBehaviour& gate = addDoor(test.isMultiply, test.value, {0, 0, -100});
        EXPECT_EQ(gate.Object().Get<TextRenderer>()->Text(), test.label);
        gate.Interact();
        EXPECT_EQ(crowd(), 7 + test.added) << test.label;
        EXPECT_EQ(ends, 1) << test.label;
        shrinkTo(7);
        gate.Object().Destroy();
    }

    // A runner that stands in both doors of a pair at once takes only one of them.
    SceneObject& runner = *roster->FlockList().back();
    // The values 1 and 10 make the outcome readable from the count: 8 or 17 runners if one door is
    // taken, 18 if both are.
    CountMirelBaseDoorBehaviour& left = addDoor(false, 1, runner.Position());
    CountMirelBaseDoorBehaviour& right = addDoor(false, 10, runner.Position());
    // Wired again once both exist, since each has to name the other. The label and the number are
    // passed along because a whole new set of values is given.
    for (auto [door, other] : {std::pair{&left, &right}, std::pair{&right, &left}})
        Wire(*door, CountMirelDoorValues{._labelText = door->Object().Get<TextRenderer>(),
                                         ._adjecentDoor = other->Object(),
                                         ._mathematicalValue = door->MathematicalValue()});
    world.Step(0.05s);
    // Which of the two wins is left open; the test asks only that exactly one does.
    EXPECT_NE(left.IsTriggered(), right.IsTriggered());
    EXPECT_EQ(crowd(), 7 + (left.IsTriggered() ? 1 : 10));
}

TEST_F(Runners, TakeTheSlotsNewestFirstWhileTheOldestOfSeveralKeepsItsPlace) {
    SceneObject& flock = *roster->Object().Parent();
    const std::vector<Ref<SceneObject>> slots{flock.AddChild("A", {.at = {0, 0, -1}}),
                                              flock.AddChild("B", {.at = {1, 0, -1}}),
                                              flock.AddChild("C", {.at = {2, 0, -1}})};
    Wire(*roster, CountMirelFlockValues{._countText = flock.AddChild("Count").Add<TextRenderer>("", TextFormat{}),
                                        ._spawnPositions = slots});
    // None of the slots lies here, so any move of the oldest runner would show.
    const Vec3 aside{-3, 0, 0};
    SceneObject& oldest = *roster->FlockList().front();
    oldest.SetLocalPosition(aside);
    std::vector<Ref<SceneObject>> lent;
    // Four loans for three slots, so that one runner has to share.
    for (int index = 0; index < 4; ++index)
        lent.emplace_back(pool->GetCharacter());
    roster->SortFlock();
    world.Advance(1s);
    EXPECT_EQ(oldest.LocalPosition(), aside);
    // Newest first; the fourth to move finds no slot of its own and takes the first.
    const std::size_t expected[] = {0, 2, 1, 0};
    // The last one lent takes A, the one before it B, the one before that C, and the first lent
    // comes round to A again.
    for (std::size_t index = 0; index < lent.size(); ++index)
        EXPECT_EQ(lent[index]->LocalPosition(), slots[expected[index]]->LocalPosition()) << "runner " << index;

    // With the others gone, the oldest is the whole crowd, and the rule that kept it in place no
    // longer applies.
    for (const Ref<SceneObject>& runner : lent)
        pool->DeathCharacter(*runner);
    roster->SortFlock();
    world.Advance(1s);
    EXPECT_EQ(oldest.LocalPosition(), slots[0]->LocalPosition()) << "alone, it goes to the first slot";
}

TEST_F(Runners, ThatFellAreLeftWhereTheyDropWhenTheSlotsChange) {
    SceneObject& flock = *roster->Object().Parent();
    const Vec3 first{0, 0, -1};
    const Vec3 second{2, 0, -1};
    Wire(*roster, CountMirelFlockValues{
                      ._countText = flock.AddChild("Count").Add<TextRenderer>("", TextFormat{}),
                      ._spawnPositions = {flock.AddChild("A", {.at = first}), flock.AddChild("B", {.at = second})}});
    // A newcomer takes the first slot and hands the second to the one that falls: before it falls, or after.
    for (const bool isOnItsWay : {false, true}) {
        SceneObject& faller = Lend();
        const auto joinAndSort = [&] {
            pool->GetCharacter();
            roster->SortFlock();
        };
        if (isOnItsWay) {
            joinAndSort();
            // Three frames are enough to leave the first slot but not to reach the second, which
            // the two distance checks confirm.
            world.StepFrames(3);
            ASSERT_GT(glm::distance(faller.LocalPosition(), first), 0.01f) << "it has set out for the second slot";
            ASSERT_GT(glm::distance(faller.LocalPosition(), second), 0.01f) << "it is not there yet";
        }
        // Noted before the strike, which itself lets time pass.
        const Vec3 dropped = faller.Position();
        Strike(faller, {Blow::Fall});
        if (!isOnItsWay)
            joinAndSort();
        world.StepFrames(3);
        // A fallen runner has left the flock object but stays in the roster's list for a while.
        // That is why a sort can still come across it.
        ASSERT_NE(faller.Parent().Get(), &flock) << "still hanging under the track";
        ASSERT_TRUE(IsInCrowd(faller)) << "not yet taken back by the pool";
        // Height is left out, because the runner is falling; only its place on the ground has to
        // stay.
        EXPECT_NEAR(glm::distance(Vec2{faller.Position().x, faller.Position().z}, Vec2{dropped.x, dropped.z}), 0, 0.01f)
            << (isOnItsWay ? "it fell on its way to its place" : "it fell before the slots changed");
        // Gives the pool time to take the fallen runner back before the rest of the crowd is
        // cleared for the second round.
        world.Advance(2s);
        while (roster->FlockList().size() > 1)
            pool->DeathCharacter(*roster->FlockList().back());
    }
}

TEST_F(Runners, CloseTheCrowdsBoundsAsItGrowsAndWidenOnlyTheRightOneAgain) {
    SceneObject& flock = Scene::Create("Crowd");
    auto& input = flock.Add<CountMirelFlockInputBehaviour>(
        CountMirelFlockInputValues{._minimumHorizontalMovementRange = -4, ._maximumHorizontalMovementRange = 4});
    input.Initialize({});
    // The steps build on one another. The right bound follows 4 - count / 23 and goes no lower
    // than 1: 23 runners give 3, 200 would give about -4.7 and stop at 1, and a single one gives
    // 3.9565. The left bound mirrors it while the crowd grows, but keeps its tightest value when
    // the crowd shrinks.
    const std::vector<std::tuple<int, float, float>> steps{
        {23, -3, 3}, {46, -2, 2}, {23, -2, 3}, {200, -1, 1}, {1, -1, 3.9565f}};
    for (const auto& [count, least, most] : steps) {
        // Raising the event stands for a change in the crowd, so no runners are needed.
        CountMirelFlockController::FlockCountChanged.Raise(count);
        EXPECT_FLOAT_EQ(input.MinimumRange(), least) << count << " runners";
        EXPECT_NEAR(input.MaximumRange(), most, 1e-4f) << count << " runners";
    }
}

} // namespace

namespace {

/// A crowd of pooled runners, one of them walking into a robot with one health point left.
class LastRunner : public WorldTest {
protected:
    LastRunner() {
        SceneObject& root = Scene::Create("Level");
        Scene::Instantiate([&](SceneObject& track) { Build(track); }, root);
        // Every completion is kept, not just the latest, so that a second verdict on the same
        // level would show.
        LevelBehaviour::Completed.Add(root, [this](bool isWon) { results.push_back(isWon); });
    }

    void Build(SceneObject& track) {
        // Only found, never started: the rest of the level is not needed here.
        track.Add<CountMirelLevelBehaviour>().SetEnabled(false);
        SceneObject& flock = track.AddChild("Flock", {.at = {0, 0, 10}});
        SceneObject& slot = flock.AddChild("Slot", {.at = {0, 0, -5}});
        badge = flock.AddChild("Badge");
        TextRenderer& count = badge->AddChild("Count").Add<TextRenderer>("", TextFormat{});
        track.Add<LevelBehaviour>();
        // No first character is given, so the crowd consists of lent runners only and can drop to
        // none.
        flock.AddChild("Roster").Add<CountMirelFlockController>(CountMirelFlockValues{
            ._countText = count, ._spawnPositions = {slot}, ._levelBehaviour = track.Get<LevelBehaviour>()});
        pool = track.AddChild("Pool").Add<CountMirelPoolingController>(
            CountMirelPoolingValues{._spawnTemplate = BuildCrowdRunner, ._insertPoolNumber = 2});
        Boss boss = AddRobotBoss(track, {0, 0, 20}, 1);
        // Kept from the boss's values so that the tests can ask which state the robot is in.
        animator = boss.controller._bossAnimator;
        boss.object->Add<CountMirelBossController>(boss.controller);
        // One health point, so that a single runner is enough to bring the boss down.
        boss.object->Add<CountMirelBossBehaviour>(CountMirelBossValues{
            ._health = 1, ._healthText = boss.object->AddChild("Health").Add<TextRenderer>("", TextFormat{})});
    }

    Ref<CountMirelPoolingController> pool;
    Ref<SceneObject> badge;
    Ref<Animator> animator;
    std::vector<bool> results;
};

TEST_F(LastRunner, WhoBeatsTheBossWinsTheLevelThoughTheCrowdIsGoneAfterIt) {
    SceneObject& runner = pool->GetCharacter();
    // Ends where the boss stands after half a second, which leaves the other half of the wait for
    // the contact to take effect.
    Tween::Move(runner, {0, 0, 20}, 0.5f);
    world.Advance(1s);
    EXPECT_FALSE(badge->IsActiveSelf()) << "the crowd is gone";
    EXPECT_EQ(animator->StateName(), "Death") << "the boss stays down";
    world.Advance(8s);
    // Exactly one entry, and a win. A loss reported during the eight seconds because no runner is
    // left would add a second entry and fail.
    EXPECT_THAT(results, testing::ElementsAre(true));
}

TEST_F(LastRunner, TheCrowdsBadgeLeavesWithTheBossThoughRunnersAreLeft) {
    SceneObject& hero = pool->GetCharacter();
    // This second runner is not sent forward, so the crowd is not empty when the boss falls and
    // the badge cannot be hidden for that reason.
    pool->GetCharacter();
    Tween::Move(hero, {0, 0, 20}, 0.5f);
    world.Advance(1s);
    ASSERT_EQ(animator->StateName(), "Death");
    EXPECT_FALSE(badge->IsActiveSelf()) << "nothing under the level's end shows the count";
    world.Advance(8s);
    EXPECT_THAT(results, testing::ElementsAre(true));
}

} // namespace
