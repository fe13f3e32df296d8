/*
 * Runs the cookie level with a cookie setup that has no shapes, and checks that the level carries
 * on and logs an error. The level is booted as the single one on the road, and its CookieBehaviour
 * is given new values as soon as it is found. The test then goes through the offer as a player
 * would, by declining it, and gives the game time to come to the point where it would present a
 * cookie.
 */
#include "engine/scene/scene.hpp"
#include "minigames/CookieGame/cookie_behaviour.hpp"
#include "minigames/CookieGame/cookie_rewarded_panel.hpp"
#include "support/one_level_road.hpp"
#include "support/temporary_folder.hpp"
#include "support/world.hpp"

using namespace Engine;
using Game::Minigames::CookieGame::Scripts::Behaviours::CookieBehaviour;
using Game::Minigames::CookieGame::Scripts::Behaviours::CookieValues;
using Game::Scripts::Behaviours::CookieRewardedPanel;
using ZephyrNavigation::Nav;

namespace {

TEST(CookieShapes, ACookieWithoutAShapeIsNeverPresentedAndTheGameGoesOn) {
    const TemporaryFolder folder;
    World world{OneLevelRoad(folder.Path(), "CookieGame")};
    ASSERT_TRUE(world.AdvanceUntil([] { return static_cast<bool>(Scene::Find<CookieBehaviour>()); }));
    SceneObject& stand = Scene::Instantiate([](SceneObject& root) {
        for (const char* part : {"Cookie", "MovePoint", "Hands", "Particle"})
            root.AddChild(part);
        root.AddChild("Box").Add<SpriteRenderer>(nullptr);
    });
    const auto part = [&](const char* name) { return stand.FindChild(name); };
    // The fields that are not named here keep their defaults, and no shape is named.
    Wire(*Scene::Find<CookieBehaviour>(), CookieValues{._box = stand.FindChild("Box")->Get<SpriteRenderer>(),
                                                       ._goldenCookie = part("Cookie"),
                                                       ._goldenBoxHands = part("Hands"),
                                                       ._goldenParticle = part("Particle"),
                                                       ._goldenCookieMovePoint = part("MovePoint")});

    ASSERT_TRUE(
        world.AdvanceUntil([] { return Nav::Panel()->ActivePanelView().As<CookieRewardedPanel>() != nullptr; }, 10s));
    // Lets the offer stand for a while before it is declined. The 3 s after that give the game
    // time to look for a shape and go on without one.
    world.Advance(4s);
    Nav::Panel()->ActivePanelView().As<CookieRewardedPanel>()->NoThanksButton();
    world.Advance(3s);
    EXPECT_THAT(world.Logged(Log::Channel::Error),
                testing::Contains("CookieBehaviour has no cookie shape to present."));
}

} // namespace
