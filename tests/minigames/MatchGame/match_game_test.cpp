/*
 * Builds a small board of biscuit tins in an otherwise bare scene and checks the matching game and
 * its timer on it. The fixture makes a camera, the tiles with their lids and the controller; the
 * derived fixtures differ only in the number of tiles. A test deals with Init(), waits for the
 * lids to open and close, and raises pointer events on the tiles. Because the game runs on delays,
 * the waits are part of the checks: each one ends just after the step it is meant to cover.
 */
#include "engine/camera/camera.hpp"
#include "engine/physics/collider.hpp"
#include "game/input/input_controller.hpp"
#include "game/tutorials/tutorial_controller.hpp"
#include "minigames/MatchGame/biscuit_template.hpp"
#include "minigames/MatchGame/match_game_controller.hpp"
#include "support/world.hpp"

using namespace Game;
using namespace Game::Minigames::MatchGame;
using namespace Game::Minigames::MatchGame::Scripts;
using namespace Game::Minigames::MatchGame::Scripts::Behaviours;

namespace {

// Given both to the tiles and to the controller's mask; the two have to agree for a tap to find a
// tile.
constexpr int TileLayer = 8;

/// Tins in a row under a camera that looks down on them, and the controller that deals them.
class Board : public WorldTest {
protected:
    explicit Board(int tileCount) {
        Scene::Instantiate([this, tileCount](SceneObject& root) { Build(root, tileCount); });
        // One step after building, so that the components have had a frame before a test uses
        // them.
        world.Step();
    }

    void Build(SceneObject& root, int tileCount) {
        root.Add<TutorialController>();
        // The rotation looks along (0, -10, 4) from (0, 10, -4), which passes through the origin,
        // where the row of tins is centred.
        root.AddChild("Camera", {.at = {0, 10, -4}}).SetLocalRotation(LookRotation(Vec3{0, -10, 4})).Add<Camera>();
        MatchGameValues values{._cookieDatas = BiscuitRecords(),
                               ._cookieLayer = MaskOf(TileLayer),
                               ._matchTransform = root.AddChild("MatchPoint", {.at = {0, 0, 4}}),
                               ._moveHand = root.AddChild("Hand", {.at = {2, 1, -1}})};
        for (int index = 0; index < tileCount; ++index) {
            // Four tiles stand at x = -2.25, -0.75, 0.75 and 2.25. With other counts the row
            // starts at the same place and is no longer centred.
            SceneObject& tile = root.AddChild("Tile", {.at = {1.5f * static_cast<float>(index) - 2.25f, 0, 0}});
            tile.SetLayer(TileLayer).Add<BoxCollider>(Vec3{1, 0.6f, 1}, Vec3{0, 0.3f, 0});
            SceneObject& cover = tile.AddChild("Lid", {.at = {0, 0.5f, 0.5f}});
            values._cookieBehaviours.emplace_back(tile.Add<CookieBehaviour>(
                CookieValues{._cover = cover, ._openOpenRot = {110, 0, 0}, ._hand = cover.AddChild("SmallHand")}));
        }
        // Copied before the values are moved into the controller. This list keeps every tile,
        // while the controller's own list loses those that have been matched.
        tiles = values._cookieBehaviours;
        values._timer = root.Add<Timer>();
        controller = root.Add<MatchGameController>(std::move(values));
    }

    // Raises the event directly, so the controller has dealt with the tap by the time this
    // returns. The aim is 0.3 above the tile's origin, the same height as the offset of its
    // collider.
    static void TapOn(const Ref<CookieBehaviour>& tile) {
        InputController::PointerDown.Raise(Camera::Main()->WorldToScreen(tile->Object().Position() + Vec3{0, 0.3f, 0}));
    }

    /// The other tile that holds the same shape.
    Ref<CookieBehaviour> TwinOf(const Ref<CookieBehaviour>& tile) const {
        // The result is used without a check, so it needs a dealt board, on which each shape lies
        // on two tiles.
        return *std::ranges::find_if(
            tiles, [&](const auto& other) { return other != tile && other->CookieType == tile->CookieType; });
    }

    void Deal() {
        controller->Init();
        // Long enough for the preview to pass and for input to be let in; taps made earlier would
        // not count.
        world.Advance(1100ms);
    }

    /// Opens a tile and then its twin, and waits until both stand on the match point.
    void MatchPair(const Ref<CookieBehaviour>& tile) {
        const Ref<CookieBehaviour> twin = TwinOf(tile);
        TapOn(tile);
        world.Advance(1050ms);
        TapOn(twin);
        world.Advance(1550ms);
    }

    Ref<MatchGameController> controller;
    std::vector<Ref<CookieBehaviour>> tiles;
};

class MatchBoard : public Board {
protected:
    MatchBoard() : Board(4) {}
};

class OddBoard : public Board {
protected:
    OddBoard() : Board(3) {}
};

/// More pairs than there are shapes.
class CrowdedBoard : public Board {
protected:
    // Five shapes give 12 tiles, which is 6 pairs and so one pair more than the shapes can fill.
    CrowdedBoard() : Board(2 * static_cast<int>(BiscuitRecords().size()) + 2) {}
};

TEST_F(MatchBoard, DealsEachShapeOnExactlyTwoTilesAndShowsThemForASecond) {
    controller->Init();
    world.Advance(600ms);
    EXPECT_FALSE(controller->IsCanInput);
    for (const Ref<CookieBehaviour>& tile : tiles) {
        EXPECT_EQ(std::ranges::count(tiles, tile->CookieType, &CookieBehaviour::CookieType), 2);
        EXPECT_FALSE(tile->LineCreator->Points().empty()) << "the outline is drawn while the lid is open";
    }
    world.Advance(500ms);
    EXPECT_TRUE(controller->IsCanInput) << "input returns as the lids begin to close";
}

TEST_F(MatchBoard, IgnoresASecondTapOnTheOpenTileAndTapsBesideTheBoard) {
    Deal();
    TapOn(tiles[0]);
    world.Advance(1050ms);
    ASSERT_TRUE(controller->IsCanInput);

    // The open tile holds the same shape as itself, so without a guard a second tap could pass for
    // a match. The other tap falls in a corner of the screen, where there is no tile.
    TapOn(tiles[0]);
    InputController::PointerDown.Raise({5, 5});
    world.Advance(1500ms);
    EXPECT_TRUE(controller->IsCanInput);
    EXPECT_EQ(controller->FirstCookie(), tiles[0]);
    EXPECT_EQ(controller->CookieBehaviours().size(), tiles.size());
}

TEST_F(MatchBoard, CoversTwoDifferentShapesAgainAndForgetsTheFirst) {
    Deal();
    const auto other =
        std::ranges::find_if(tiles, [&](const auto& tile) { return tile->CookieType != tiles[0]->CookieType; });
    TapOn(tiles[0]);
    world.Advance(1050ms);
    TapOn(*other);
    world.Advance(1600ms);
    EXPECT_TRUE(controller->IsCanInput);
    EXPECT_FALSE(controller->FirstCookie());
    // An empty outline shows that the lid has closed again, and the full list that neither tile
    // was taken for matched.
    EXPECT_TRUE(tiles[0]->LineCreator->Points().empty());
    EXPECT_EQ(controller->CookieBehaviours().size(), tiles.size());
}

TEST_F(MatchBoard, ANewDealForgetsATilePickedWhileTheBoardWasReturning) {
    Deal();
    MatchPair(tiles[0]);
    // The first pair has left the controller's list, so its front is a tile of the remaining pair.
    // Matching that one empties the board and ends the round.
    MatchPair(controller->CookieBehaviours().front());
    ASSERT_EQ(controller->RoundCount(), 1);
    ASSERT_TRUE(controller->IsCanInput) << "taps count while the tiles go back";

    world.Advance(250ms);
    // The tap comes at 250 ms, before the new deal, and is taken. By 550 ms the deal has been made
    // and must have dropped the pick, or the next tap would be compared with an old shape.
    TapOn(tiles[2]);
    ASSERT_EQ(controller->FirstCookie(), tiles[2]);
    world.Advance(300ms);
    EXPECT_FALSE(controller->FirstCookie());
    // The lid of the tile picked before the deal opens during the preview, and must not let taps in.
    world.Advance(800ms);
    EXPECT_FALSE(controller->IsCanInput);
    world.Advance(300ms);
    EXPECT_TRUE(controller->IsCanInput);

    TapOn(tiles[1]);
    world.Advance(1050ms);
    EXPECT_EQ(controller->FirstCookie(), tiles[1]);
    EXPECT_TRUE(controller->IsCanInput);
}

TEST_F(MatchBoard, ALidThatClosesLeavesTheOutlineOfTheNextBiscuitAlone) {
    const Ref<CookieBehaviour> tile = tiles[0];
    tile->SetCookieData(BiscuitRecords()[0]);
    tile->OpenCover({});
    world.Advance(600ms);
    tile->CloseCover({});
    world.Advance(200ms);
    // The new biscuit arrives 200 ms after the lid began to close. When that closing ends, it must
    // not wipe the outline that now belongs to the second biscuit.
    tile->SetCookieData(BiscuitRecords()[1]);
    tile->OpenCover({});
    world.Advance(400ms);
    EXPECT_FALSE(tile->LineCreator->Points().empty());
}

TEST_F(OddBoard, IsLeftUndealt) {
    controller->Init();
    // Three tiles cannot make pairs, so Init() logs the error and deals nothing: no tile gets a
    // biscuit and input stays closed.
    EXPECT_THAT(world.Logged(Log::Channel::Error), testing::Contains("Cookie data çift değil."));
    world.Advance(1500ms);
    EXPECT_FALSE(controller->IsCanInput);
    EXPECT_FALSE(tiles[0]->CurrentCookie());
}

TEST_F(CrowdedBoard, IsLeftUndealtLikeAnOddOne) {
    controller->Init();
    EXPECT_THAT(world.Logged(Log::Channel::Error), testing::Contains("5 shapes cannot fill 6 pairs."));
    world.Advance(1500ms);
    EXPECT_FALSE(controller->IsCanInput);
    EXPECT_TRUE(std::ranges::none_of(tiles, [](const auto& tile) { return static_cast<bool>(tile->CurrentCookie()); }));
}

TEST(MatchTimer, ShowsMinutesAndSecondsAndZeroAtTheEnd) {
    // Fractions are cut off and not rounded, so 89.99 shows 01:29 and 59.5 shows 00:59. A little
    // below zero, as after a last frame that overshoots, still shows 00:00.
    const std::pair<float, std::string> cases[] = {{90, "01:30"},    {89.99f, "01:29"}, {60, "01:00"},
                                                   {59.5f, "00:59"}, {0, "00:00"},      {-0.02f, "00:00"}};
    for (const auto& [seconds, shown] : cases)
        EXPECT_EQ(Timer::Format(seconds), shown) << seconds;
}

TEST_F(MatchBoard, TimerCallsBackOnceTheFrameAfterItReachesZero) {
    const Ref<Timer> timer = Scene::Find<Timer>();
    int calls = 0;
    timer->StartTimer({world, [&] { ++calls; }}, 1);
    // Ends in the very frame that brings the time to zero. The callback has not run yet at that
    // point; it comes with the next step, and just once.
    while (timer->Remaining() > 0)
        world.Step();
    EXPECT_EQ(calls, 0);
    world.Step();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(timer->IsStarted());
    world.Advance(500ms);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(timer->Remaining(), 0);
}

} // namespace
