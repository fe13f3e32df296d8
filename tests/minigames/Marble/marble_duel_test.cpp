/*
 * Plays the marble duel on a road of that level alone and checks its views, turns, throws and
 * verdict. The fixture waits until the opponent holds its first marble and gathers the level's
 * results from the Completed event. Tests of the verdict do not wait for real throws: they lay the
 * marbles at chosen distances or raise BallIsFailed and AllMarblesTossed themselves, then wait for
 * the result and look at whom the guard targets. Tests of the swipe call the pointer methods of
 * the marble in the player's hand, so they first wait for the player's turn.
 */
#include "art/palette.hpp"
#include "art/skeleton.hpp"
#include "engine/camera/camera.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/scene.hpp"
#include "game/flow/level_behaviour.hpp"
#include "minigames/Marble/ground_behaviours.hpp"
#include "minigames/Marble/marble_controller.hpp"
#include "minigames/Marble/marble_game_level_behaviour.hpp"
#include "minigames/Marble/marble_pit.hpp"
#include "support/one_level_road.hpp"
#include "support/temporary_folder.hpp"
#include "support/world.hpp"

using namespace Engine;
using namespace Game::Minigames::MarbleGame::Scripts;
using Behaviours::MarbleBehaviour;
using Behaviours::MarbleOwner;
using Controllers::MarbleController;
using ::MarbleGame::Scripts::Behaviours::GroundBehaviours;
using ::MarbleGame::Scripts::Controllers::SoldierController;

namespace {

/// Hears the level's results for as long as the test runs.
struct Listener : Tracked {};

/// The shipped game on a road of this level alone, once the duel is on the screen.
class MarbleDuel : public testing::Test {
protected:
    MarbleDuel() : world(OneLevelRoad(folder.Path(), "Marble")) {
        EXPECT_TRUE(world.AdvanceUntil([] { return static_cast<bool>(Scene::Find<MarbleBehaviour>()); }));
        level = Scene::Find<Behaviours::MarbleGameLevelBehaviour>();
        // Added before the duel is waited for, so a result reported at any time from here on lands
        // in the list.
        Game::LevelBehaviour::Completed.Add(listener, [this](bool isWon) { results.push_back(isWon); });
        // Sorts the two sides by owner, since the order in which the scene finds them is not
        // relied on. Whatever is not the player's goes to the opponent.
        for (const Ref<MarbleController>& side : Scene::FindAll<MarbleController>())
            (side->Owner() == MarbleOwner::Player ? player : opponent) = side;
        // The duel has begun once the opponent holds its first marble.
        EXPECT_TRUE(world.AdvanceUntil([&] { return static_cast<bool>(opponent->CurrentMarble); }, 30s));
    }

    // Inactive objects are included, so a marble is counted whether or not it is shown at the
    // moment.
    static std::vector<Ref<MarbleBehaviour>> MarblesOf(MarbleOwner owner) {
        std::vector<Ref<MarbleBehaviour>> marbles;
        for (const Ref<MarbleBehaviour>& marble : Scene::FindAll<MarbleBehaviour>(Inactive::Include)) {
            if (marble->Owner() == owner)
                marbles.push_back(marble);
        }
        return marbles;
    }

    /// Lays every marble still at this distance from the wall along z, each in its own place across the pit.
    void LayAt(const std::vector<Ref<MarbleBehaviour>>& marbles, float distance) {
        // A distance of 2.5 puts a marble at z = 9.5. The same distance serves a whole side, so
        // its marbles differ only in x.
        constexpr float WallZ = 12;
        for (const Ref<MarbleBehaviour>& marble : marbles) {
            // Taken out of the hand first, so that the hand's movement cannot carry it away, and
            // made kinematic, so that physics leaves it where it is put.
            marble->Object().SetParent({});
            marble->Object().Get<RigidBody>()->SetKinematic(true);
            marble->Object().SetPosition({_nextX, 0.2f, WallZ - distance});
            // Shared by all calls of one test, so that the second side's marbles do not land on
            // the first side's. With three marbles a side the six places run from -1.4 to 0.85.
            _nextX += 0.45f;
        }
    }

    Listener listener;
    // Stays above the world, whose road is made from this folder's path while the world is being
    // built.
    TemporaryFolder folder;
    World world;
    Ref<Behaviours::MarbleGameLevelBehaviour> level;
    Ref<MarbleController> player;
    Ref<MarbleController> opponent;
    std::vector<bool> results;

private:
    /// Where across the pit the next marble is laid; each test starts again at the left, within the wall's breadth.
    float _nextX = -1.4f;
};

/// The paint of a marble as the eye takes it in: its glass, which is built first.
Rgba PaintOf(const MarbleBehaviour& marble) {
    // Reads the colour stored in the mesh's first vertex, not the colour of the material. The
    // first renderer among the children has to be the glass, and its mesh must hold at least one
    // vertex.
    return marble.Object().GetInChildren<MeshRenderer>()->mesh->Geometry().vertices.front().color;
}

TEST_F(MarbleDuel, OpensOnThePlayersHandAndSunflowerMarblesBesideAnOpponentInItsOwnColour) {
    const Ref<SceneObject> hand = Scene::FindNamed("PlayerHand");
    const Ref<SceneObject> otherGuy = Scene::FindNamed("OtherGuy");
    ASSERT_TRUE(hand && otherGuy);
    const Camera& view = *Camera::Main();
    EXPECT_TRUE(view.Sees(hand->Position()));
    EXPECT_TRUE(hand->GetInChildren<MeshRenderer>()->IsEnabled()) << "the hand waits for its turn in view";
    for (const Ref<MarbleBehaviour>& marble : MarblesOf(MarbleOwner::Player)) {
        EXPECT_TRUE(view.Sees(marble->Object().Position()));
        EXPECT_EQ(PaintOf(*marble), Art::Palette::Sunflower);
    }
    const Vec3 opponentChest = otherGuy->Position() + Vec3{0, 1, 0};
    EXPECT_TRUE(view.Sees(opponentChest));
    const Vec3 eye = view.Object().Position();
    // If the opponent's chest is 5 away from the eye, the hand has to be closer than 3.
    EXPECT_LT(glm::distance(eye, hand->Position()), 0.6f * glm::distance(eye, opponentChest))
        << "the player's own hand is near the eye, the opponent well beyond it";
    // The jersey takes its colour from the material and the marbles from their vertices, so the
    // two can drift apart when only one of them is changed.
    const Rgba jersey = otherGuy->Get<SkinnedRenderer>()->material.color;
    for (const Ref<MarbleBehaviour>& marble : MarblesOf(MarbleOwner::OtherGuy))
        EXPECT_EQ(PaintOf(*marble), jersey) << "the opponent wears the colour of its own marbles";
}

/// Whether a point of the world is drawn above the bottom banner, within the screen.
bool IsInView(Vec3 point) {
    constexpr float BannerPixels = 150;
    const Vec3 pixel = Camera::Main()->WorldToScreen(point);
    // A point behind the camera can still project to a pixel within the screen, so the depth is
    // checked as well. The y of a pixel grows upwards: 149 lies under the banner, 150 is in view.
    return pixel.z > 0 && pixel.x >= 0 && pixel.x <= Screen::Width && pixel.y >= BannerPixels &&
           pixel.y <= Screen::Height;
}

// Goes into the failure messages beside IsInView and uses the same projection, so the numbers can
// be held against its limits.
std::string Pixels(Vec3 point) {
    const Vec3 pixel = Camera::Main()->WorldToScreen(point);
    return fmt::format("drawn at ({:.0f}, {:.0f})", pixel.x, pixel.y);
}

TEST_F(MarbleDuel, TheThrowSeesTheHandTheMarbleAndTheLaneUpToTheWallAndItsOutBand) {
    ASSERT_TRUE(world.AdvanceUntil([&] { return player->TurnActive; }, 30s));
    // The view is judged two seconds into the turn and not in its first frame.
    world.Advance(2s);
    const Ref<SceneObject> hand = Scene::FindNamed("PlayerHand");
    ASSERT_TRUE(hand && player->CurrentMarble);
    EXPECT_TRUE(IsInView(hand->Position()));
    EXPECT_TRUE(IsInView(player->CurrentMarble->Object().Position()));
    namespace Pit = Game::Minigames::MarbleGame::Pit;
    const Vec3 wallTop{0, Pit::WallHeight, Pit::WallZ};
    EXPECT_TRUE(IsInView(wallTop)) << Pixels(wallTop);
    for (const float x : {-Pit::HalfWidth, Pit::HalfWidth}) {
        // The near edge of the OUT band, where the lane stops paying.
        const Vec3 corner{x, 0, Pit::FailZ};
        EXPECT_TRUE(IsInView(corner)) << Pixels(corner);
    }
}

TEST_F(MarbleDuel, TheOpponentThrowsFirstAndThePlayerTakesAMarbleOnlyOnItsTurn) {
    // The opponent has one of its three marbles in hand by the time the fixture is ready, which
    // leaves two.
    EXPECT_EQ(opponent->MarblesLeft(), 2);
    EXPECT_EQ(player->MarblesLeft(), 3) << "no marble waits at the throw point before the player's turn";
    ASSERT_TRUE(world.AdvanceUntil([&] { return player->TurnActive; }, 30s));
    // TurnActive comes before the marble is in the hand, so the count is read half a second later.
    world.Advance(500ms);
    EXPECT_EQ(player->MarblesLeft(), 2);
    // Marbles are taken in the order in which the scene lists them, so the first one listed is the
    // first one thrown.
    EXPECT_EQ(player->CurrentMarble, MarblesOf(MarbleOwner::Player).front());
}

TEST_F(MarbleDuel, IsDecidedOnceWhateverComesAfterTheVerdict) {
    // This first failure alone decides the duel: the opponent loses, so the player has won. What
    // is raised after it would, if it counted, add a second result or turn the guard to the
    // player.
    GroundBehaviours::BallIsFailed.Raise(MarbleOwner::OtherGuy);
    world.Advance(200ms);
    // A later failure, and the count of the lines, change nothing.
    GroundBehaviours::BallIsFailed.Raise(MarbleOwner::Player);
    MarbleController::AllMarblesTossed.Raise();
    world.Advance(1s);
    GroundBehaviours::BallIsFailed.Raise(MarbleOwner::Player);
    ASSERT_TRUE(world.AdvanceUntil([&] { return !results.empty(); }, 30s));
    // Waits on after the first result, so that a late second one would still be caught by
    // ElementsAre, which demands exactly one entry.
    world.Advance(10s);
    EXPECT_THAT(results, testing::ElementsAre(true));
    const Ref<SoldierController> guard = Scene::Find<SoldierController>();
    EXPECT_EQ(guard->Target()->Name(), "OtherGuy") << "the guard turns on one loser only";
}

// One way for the marbles to lie, with both distances counted from the wall and isWon seen from
// the player's side.
struct Measure {
    const char* story;
    float playerDistance;
    float opponentDistance;
    bool isWon;
};

// With the player's marbles at 1.5 and the opponent's at 2.5, the farthest one is the opponent's,
// so the player wins. AllMarblesTossed is what starts the measuring.
TEST_F(MarbleDuel, TheSideWithTheMarbleFarthestFromTheWallLoses) {
    for (const Measure& measure : {Measure{"the player nearer the wall", 1.5f, 2.5f, true},
                                   Measure{"the opponent nearer the wall", 3, 2, false}}) {
        SCOPED_TRACE(measure.story);
        LayAt(MarblesOf(MarbleOwner::Player), measure.playerDistance);
        LayAt(MarblesOf(MarbleOwner::OtherGuy), measure.opponentDistance);
        MarbleController::AllMarblesTossed.Raise();
        ASSERT_TRUE(world.AdvanceUntil([&] { return !results.empty(); }, 30s));
        EXPECT_EQ(results.front(), measure.isWon);
        for (const Ref<MarbleBehaviour>& marble : Scene::FindAll<MarbleBehaviour>(Inactive::Include)) {
            // The measuring leaves its outcome on each marble, so DistanceToWall has to give back
            // the distance at which LayAt put it.
            const float laid =
                marble->Owner() == MarbleOwner::Player ? measure.playerDistance : measure.opponentDistance;
            EXPECT_NEAR(marble->DistanceToWall, laid, 0.01f);
        }
        if (measure.isWon)
            return;
    }
}

TEST_F(MarbleDuel, APlayerMarbleOnAFailZoneLosesEvenWhenItLiesNearestTheWall) {
    LayAt(MarblesOf(MarbleOwner::Player), 0.5f);
    LayAt(MarblesOf(MarbleOwner::OtherGuy), 4);
    GroundBehaviours::BallIsFailed.Raise(MarbleOwner::Player);
    // A first failure is offered a second chance before the level reports its result.
    ASSERT_TRUE(world.AdvanceUntil([&] { return level->HasEnded(); }, 30s));
    world.Advance(5s);
    // An empty list passes too; what is ruled out is a win, which the distances of 0.5 against 4
    // would give on their own.
    EXPECT_THAT(results, testing::Not(testing::Contains(true)));
    EXPECT_EQ(Scene::Find<SoldierController>()->Target()->Name(), "PlayerHead");
}

TEST_F(MarbleDuel, TheLostDuelEndsOnThePlayerLyingShotInFrontAndTheGuardWhoFiredBeyond) {
    GroundBehaviours::BallIsFailed.Raise(MarbleOwner::Player);
    // The fallen player is part of the level from the start and merely inactive, so it can be
    // found before the shot. Its becoming active is then the sign that the shot has been fired.
    const Ref<SceneObject> fallen = level->Object().FindChild("FallenPlayer");
    ASSERT_TRUE(fallen);
    EXPECT_FALSE(fallen->IsActive()) << "the fallen player waits for the shot";
    ASSERT_TRUE(world.AdvanceUntil([&] { return fallen->IsActive(); }, 10s));
    world.Advance(2s);
    const Ref<SceneObject> hips = fallen->FindChild(Art::RestOf(Art::Bone::Hips).name);
    const Ref<SoldierController> guard = Scene::Find<SoldierController>();
    EXPECT_TRUE(IsInView(hips->Position())) << Pixels(hips->Position());
    EXPECT_TRUE(IsInView(guard->Head()->Position())) << Pixels(guard->Head()->Position());
    EXPECT_GT(hips->Position().y, 0) << "lying on the sand, not under it";
    EXPECT_LT(hips->Position().y, 0.4f) << "lying, not standing";
    // The camera's right vector has no height when the camera is not rolled, however far it looks
    // down.
    EXPECT_NEAR(Camera::Main()->Object().Right().y, 0, 0.01f) << "the sand lies level across the view";
    // The shot that fells the player also sends the opponent its "Death", which must not read as a second victim.
    const Vec3 opponent = Scene::FindNamed("OtherGuy")->Position();
    // Three heights are tried because Sees() tests a single point, and a body can show in part.
    for (const float height : {0.2f, 0.6f, 1.0f})
        EXPECT_FALSE(Camera::Main()->Sees(opponent + Vec3{0, height, 0}))
            << "the opponent in view " << height << " m up";
}

// One press and the drags that follow it. The y values are places on the screen, not steps, so the
// length of a drag is its y less pressY.
struct Swipe {
    const char* story;
    float pressY;
    std::vector<float> dragYs;
    /// In shares of the way from the least strength to the full one.
    float share;
};

TEST_F(MarbleDuel, TheLengthOfTheSwipeDecidesTheStrength) {
    ASSERT_TRUE(world.AdvanceUntil([&] { return player->TurnActive; }, 30s));
    world.Advance(500ms);
    const Ref<MarbleBehaviour> marble = player->CurrentMarble;
    ASSERT_TRUE(marble);
    // The force right after a press, before any drag, is the least strength. The drag below from
    // 400 to 1300 covers the full range of 900, and the cases are measured between these two
    // forces.
    const float least = [&] {
        marble->OnPointerDown({540, 400});
        return marble->CurrentForce();
    }();
    marble->OnDragging({540, 1300}, {});
    const float full = marble->CurrentForce();
    ASSERT_GT(full, least);
    const float range = 900;
    for (const Swipe& swipe :
         {Swipe{"no move at all", 400, {}, 0}, Swipe{"only downwards", 400, {300, 100}, 0},
          Swipe{"the full range", 400, {400 + range}, 1}, Swipe{"twice the full range", 200, {200 + 2 * range}, 2},
          Swipe{"up, then back down below the press", 400, {850, 350}, 0.5f}}) {
        SCOPED_TRACE(swipe.story);
        // Each case begins with a new press, which has to clear the strength left by the case
        // before. Of its drags the highest counts: pressed at 400, up to 850 and back to 350 gives
        // 450 / 900 = 0.5. A drag of 1800 gives 2, so the strength is not capped at the full
        // range.
        marble->OnPointerDown({540, swipe.pressY});
        for (const float y : swipe.dragYs)
            marble->OnDragging({540, y}, {});
        EXPECT_NEAR(marble->CurrentForce(), least + swipe.share * (full - least), 1);
    }
}

TEST_F(MarbleDuel, ADragThatBeganBeforeTheMarbleWasInTheHandDoesNotThrowIt) {
    ASSERT_TRUE(world.AdvanceUntil([&] { return player->TurnActive; }, 30s));
    world.Advance(500ms);
    const Ref<MarbleBehaviour> marble = player->CurrentMarble;
    int throws = 0;
    marble->Throw.Add(listener, [&] { ++throws; });
    // A drag and a release with no press on this marble before them: both have to be ignored, and
    // the force stays 0. The press and release further down do throw, even without a drag between
    // them.
    marble->OnDragging({540, 2000}, {});
    marble->OnPointerUp();
    EXPECT_EQ(throws, 0);
    EXPECT_EQ(marble->CurrentForce(), 0);
    marble->OnPointerDown({540, 500});
    marble->OnPointerUp();
    EXPECT_EQ(throws, 1);
}

TEST_F(MarbleDuel, ASideWithNoMarbleLeftRefusesToTakeOneInHand) {
    const int left = opponent->MarblesLeft();
    // Calls once more than there are marbles: with two left, the third call is the one that is
    // refused. The refusal shows as an error in the log, and the count stops at 0.
    for (int call = 0; call <= left; ++call)
        opponent->GetInPosition();
    world.Advance(100ms);
    EXPECT_EQ(opponent->MarblesLeft(), 0);
    EXPECT_THAT(world.Logged(Log::Channel::Error),
                testing::Contains(testing::HasSubstr("has no marble left to take in hand.")));
}

/// Where the opponent's first marble comes to rest, in a duel played at this many frames a second.
Vec3 OpponentsFirstRest(double framesPerSecond) {
    // Each call plays a duel of its own in a new folder and world, so no state passes from one
    // frame rate to the next.
    const TemporaryFolder folder;
    World world(OneLevelRoad(folder.Path(), "Marble"));
    world.SetFrameRate(framesPerSecond);
    Ref<MarbleBehaviour> thrown;
    EXPECT_TRUE(world.AdvanceUntil(
        [&] {
            for (const Ref<MarbleBehaviour>& marble : Scene::FindAll<MarbleBehaviour>(Inactive::Include)) {
                // A marble is kinematic while it is held, so the first of the opponent's to be
                // otherwise is the one just thrown. Its behaviour is switched off once it has come
                // to rest, which ends the wait.
                if (marble->Owner() == MarbleOwner::OtherGuy && !marble->Object().Get<RigidBody>()->IsKinematic())
                    thrown = marble;
            }
            return thrown && !thrown->IsEnabled();
        },
        60s));
    // Running out of time fails the expectation above and gives the origin, so that the caller
    // does not read an empty reference.
    return thrown ? thrown->Object().Position() : Vec3{};
}

TEST(MarbleThrows, ComeToRestWhereTheyWouldAtSixtyFramesASecondThoughASlowFrameTakesSeveralSteps) {
    const Vec3 atSixty = OpponentsFirstRest(60);
    // At 15 frames a second one frame covers as much time as four at sixty, at 24 as much as two
    // and a half. A marble that stops partway through such a frame must not be moved by the rest
    // of it.
    for (const double framesPerSecond : {15.0, 24.0}) {
        EXPECT_LT(glm::distance(OpponentsFirstRest(framesPerSecond), atSixty), 0.001f)
            << "at " << framesPerSecond << " frames a second the marble rolled on after it had come to rest";
    }
}

} // namespace
