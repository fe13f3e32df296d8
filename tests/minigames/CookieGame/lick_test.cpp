#include "engine/camera/camera.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/image.hpp"
#include "minigames/CookieGame/cookie_behaviour.hpp"
#include "minigames/CookieGame/cookie_rewarded_panel.hpp"
#include "support/one_level_road.hpp"
#include "support/temporary_folder.hpp"
#include "support/world.hpp"

#include <optional>

using namespace Engine;
using Game::Minigames::CookieGame::Scripts::Behaviours::CookieBehaviour;
using Game::Scripts::Behaviours::CookieRewardedPanel;
using ZephyrNavigation::Nav;

namespace {

/// The shipped cookie game, with its offer declined, at the moment the cookie is held up to be licked.
class Licking : public testing::Test {
protected:
    Licking() {
        EXPECT_TRUE(world.AdvanceUntil([] { return Offer() != nullptr; }, 20s));
        bool isReady = false;
        Scene::Find<CookieBehaviour>()->Ready.Add(world, [&] { isReady = true; });
        world.Advance(4s);
        Offer()->NoThanksButton();
        EXPECT_TRUE(world.AdvanceUntil([&] { return isReady; }, 10s));
        world.Advance(0.5s);
    }

    static Ref<CookieRewardedPanel> Offer() { return Nav::Panel()->ActivePanelView().As<CookieRewardedPanel>(); }

    /// Where the cookie is on the screen.
    static Vec2 Cookie() { return Vec2{Camera::Main()->WorldToScreen(Scene::FindNamed("Cookie")->Position())}; }

    /// How far the lick meter's bar reaches, from 0 to 1: the shortest of the meter's pictures. None once the meter
    /// has gone, with the back licked away.
    static std::optional<float> Meter() {
        const Ref<SceneObject> meter = Scene::FindNamed("LickMeter");
        if (!meter || !meter->IsActive())
            return {};
        float shortest = 1;
        for (const Ref<Image>& picture : meter->GetAllInChildren<Image>())
            shortest = std::min(shortest, picture->Fill());
        return shortest;
    }

    /// Rubs in circles around `middle` for a number of frames.
    void Rub(Vec2 middle, int frames) {
        constexpr float Radius = 120;
        world.Press(middle + Vec2{Radius, 0});
        world.Step();
        for (int frame = 0; frame < frames; ++frame) {
            const float angle = 0.35f * static_cast<float>(frame);
            world.MoveTo(middle + Radius * Vec2{std::cos(angle), std::sin(angle)});
            world.Step();
        }
        world.Release();
        world.Step();
    }

    const TemporaryFolder folder;
    World world{OneLevelRoad(folder.Path(), "CookieGame")};
};

TEST_F(Licking, CountsOnlyWhileTheFingerIsOnTheCookie) {
    const Vec2 cookie = Cookie();
    // Well clear of the cookie, on the screen of 1080 x 2340 pixels.
    const Vec2 beside{cookie.x < 540 ? std::min(cookie.x + 600, 940.0f) : std::max(cookie.x - 600, 140.0f),
                      cookie.y > 1170 ? cookie.y - 800 : cookie.y + 800};
    Rub(beside, 180);
    EXPECT_EQ(Meter(), 0.0f) << "rubbed at " << beside.x << ", " << beside.y << " with the cookie at " << cookie.x
                             << ", " << cookie.y;
    Rub(cookie, 30);
    EXPECT_GT(Meter().value_or(0), 0);
}

} // namespace
