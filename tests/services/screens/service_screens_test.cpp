/*
 * Opens the service overlays on a navigation rig, by name or through the ad, update and consent
 * events that lead to them, then taps through them as a player would. Tests compare the active
 * overlay's type, where empty text means none is open. Each such query moves the clock, so it is
 * part of a test's timing.
 */
#include "services/screens/service_screens.hpp"

#include "engine/platform/preferences.hpp"
#include "services/ads/ads_fixture.hpp"
#include "services/gm/zep_gm_controller_base.hpp"
#include "services/screens/idfa_authorization_overlay.hpp"
#include "services/screens/notices.hpp"
#include "services/screens/zep_button.hpp"

using namespace Engine;
using namespace Game::ZephyrTemplates::UI;
using namespace ZephyrNavigation;
using namespace ZephyrGM;
using namespace Sdk;
using namespace testing;

namespace {

class ServiceScreens : public AdsFixture {
protected:
    void SetUp() override {
        InitializeServiceScreens();
        Scene::Instantiate([](SceneObject& root) { AddServiceScreens(BuildNavigationRig(root)); });
        world.Step();
    }

    /// The active overlay once its animations are over; empty if there is none.
    std::string Overlay() {
        // Lets opening and closing animations end first; asked sooner, the answer could be an
        // overlay on its way out.
        world.Advance(0.7s);
        return Nav::Overlay()->ActiveView() ? Nav::Overlay()->ActiveParams()->ContentType : "";
    }

    static SceneObject& ButtonSaying(const std::string& caption) {
        for (const auto& label : Scene::FindAll<Label>()) {
            if (label->Text() == caption)
                return label->Object().GetInParents<Button>()->Object();
        }
        throw std::runtime_error("No button says " + caption);
    }

    void TapClose() { Tap(Nav::Overlay()->ActiveOverlayView()->CloseButton->Object()); }

    void AwaitVideoThatLoadsIn(float seconds) {
        // Set before the ads are added, since loading starts soon afterwards and would use the old
        // answer.
        HouseAdNetwork::script->rewardedAnswer.seconds = seconds;
        AddAds({.RewardedKey = "video"});
        // Asks for the video while it is still loading, which is what makes the player wait. Were
        // it ready, no loading overlay would be due.
        ASSERT_TRUE(world.AdvanceUntil([] { return Ads().IsRewardedVideoCaching(); }));
        Ads().StartRewarded("coins");
    }
};

TEST_F(ServiceScreens, AWaitInVainShowsLoadingThenANoticeThatCanBeClosed) {
    AwaitVideoThatLoadsIn(60);
    EXPECT_EQ(Overlay(), "LoadingOverlay");
    // The video needs 60 s, so the wait has to give up long before it loads.
    world.Advance(5s);
    EXPECT_EQ(Overlay(), "AdsNotReadyOverlay");
    TapClose();
    EXPECT_EQ(Overlay(), "");
}

TEST_F(ServiceScreens, AWaitThatFillsLeavesNoOverlayBehindTheVideo) {
    AwaitVideoThatLoadsIn(1);
    EXPECT_EQ(Overlay(), "LoadingOverlay");
    Tap(HouseAds::FinalCloseName);
    EXPECT_EQ(Overlay(), "");
}

TEST_F(ServiceScreens, AWaitThatFillsWhileAnotherOverlayClosesNeverShowsLoading) {
    Nav::Overlay()->Open("AdsNotReadyOverlay");
    // At 0.05 s the video is ready well within the time that Overlay allows for animations, so the
    // loading overlay's turn must be dropped and not merely delayed.
    AwaitVideoThatLoadsIn(0.05f);
    Tap(HouseAds::FinalCloseName);
    EXPECT_EQ(Overlay(), "");
}

TEST_F(ServiceScreens, TheNoInternetNoticeClosesByItsButtonOrWhenTheConnectionReturns) {
    world.SetReachability(Network::Reachability::NotReachable);
    AddAds();
    Nav::Overlay()->Open("NoInternetOverlay");
    EXPECT_EQ(Overlay(), "NoInternetOverlay");
    TapClose();
    EXPECT_EQ(Overlay(), "");

    Nav::Overlay()->Open("NoInternetOverlay");
    world.SetReachability(Network::Reachability::LocalArea);
    world.Advance(1s);
    // No tap here: the return of the connection alone closes the notice.
    EXPECT_EQ(Overlay(), "");
}

TEST_F(ServiceScreens, APressThatSlidesOffAButtonDoesNotClickIt) {
    Nav::Overlay()->Open("NoInternetOverlay");
    ASSERT_EQ(Overlay(), "NoInternetOverlay");
    SceneObject& ok = ButtonSaying("OK");
    world.Press(Vec2{ok.Position()});
    world.Advance(0.3s);
    EXPECT_FLOAT_EQ(ok.LocalScale().x, 0.9f);
    // Leaves the button and comes back before the release. The release is over the button again,
    // yet leaving it has already cancelled the click and the button returns to full size.
    world.MoveTo({10, 10});
    world.Step();
    world.MoveTo(Vec2{ok.Position()});
    world.Step();
    world.Release();
    EXPECT_EQ(Overlay(), "NoInternetOverlay");
    EXPECT_FLOAT_EQ(ok.LocalScale().x, 1);

    // A plain tap does close the notice, so the check above did not pass merely because the button
    // was dead.
    Tap(ok);
    EXPECT_EQ(Overlay(), "");
}

TEST_F(ServiceScreens, ARequiredUpdateLeadsToTheStore) {
    AddGameManager();
    ZepGmControllerBase::UpdateRequired.Raise();
    world.Advance(1s);
    Tap(ButtonSaying("UPDATE"));
    EXPECT_THAT(world.Recorded().openedUrls, ElementsAre("https://store.example/game?id=com.example.test"));
}

TEST_F(ServiceScreens, OnlyWebLinksAreOpened) {
    const auto overlay = Nav::Overlay()->Open(ConsentOverlay::Type);
    ASSERT_EQ(Overlay(), ConsentOverlay::Type);
    const auto text = overlay->Object().FindChild("Text")->Get<Label>();
    for (const std::string id : {"https://a.example", "file:///etc/passwd", "mailto:a@b", "http://b.example"}) {
        // Replaces the overlay's text with a single link, so a tap at the label's position lands
        // on it. Of the four schemes, only http and https may reach the system.
        text->SetText("<link=\"" + id + "\">Tap here</link>");
        world.Tap(Vec2{text->Object().Position()});
    }
    EXPECT_THAT(world.Recorded().openedUrls, ElementsAre("https://a.example", "http://b.example"));
}

TEST_F(ServiceScreens, ThePrePromptWaitsItsTurnAndHidesABannerThatLoadsMeanwhile) {
    AddAds();
    Ads().StartBanner();
    Nav::Overlay()->Open("AdsNotReadyOverlay");
    ZepGmIDFAController::IDFACustomUiAuthorizationInitiated.Raise(true, false);
    // The pre-prompt must queue behind the open notice and not replace it.
    EXPECT_EQ(Overlay(), "AdsNotReadyOverlay");
    TapClose();
    EXPECT_EQ(Overlay(), "IDFAAuthorizationOverlay");
    world.Advance(2s);
    // Being ready but not on screen shows that the overlay hides the banner, and not that it
    // failed to load.
    EXPECT_TRUE(Ads().IsBannerReady());
    EXPECT_FALSE(IsOnScreen(HouseAds::BannerName));

    // No system prompt follows on this platform, so the close button is the way out.
    Tap(ButtonSaying("ALLOW"));
    EXPECT_EQ(Preferences::GetInt("idfaAuthorizationRequested"), 1);
    TapClose();
    EXPECT_EQ(Overlay(), "");
    // Closing the overlay must bring the hidden banner back without another StartBanner.
    EXPECT_TRUE(IsOnScreen(HouseAds::BannerName));
}

} // namespace
