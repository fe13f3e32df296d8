/*
 * Opens the consent pre-prompt twice, dismisses it once and answers it once, then checks the
 * analytics journal before and after the tracker connects. The report carries the test id and
 * group, so it has to wait for the tracker's answer.
 */
#include "engine/ui/label.hpp"
#include "services/ads/zep_ad_controller.hpp"
#include "services/analytics/reporting_fixture.hpp"
#include "services/screens/service_screens.hpp"

using namespace Engine;
using namespace ZephyrNavigation;
using namespace testing;

namespace {

using ConsentPrePrompt = ReportingTest;

TEST_F(ConsentPrePrompt, OpenedTwiceReportsOneDecisionOnceTheTrackerHasAnswered) {
    Game::ZephyrTemplates::UI::InitializeServiceScreens();
    Start();
    Scene::Instantiate([](SceneObject& root) {
        ZephyrAd::AddAds(root, {});
        Game::ZephyrTemplates::UI::AddServiceScreens(BuildNavigationRig(root));
    });
    const auto ask = [&] {
        ZephyrGM::ZepGmIDFAController::IDFACustomUiAuthorizationInitiated.Raise(true, false);
        world.Advance(1s);
    };
    ask();
    // Closes the first prompt without a choice, which must not produce a report of its own.
    Nav::Overlay()->Close();
    ask();
    for (const auto& label : Scene::FindAll<Label>()) {
        if (label->Text() == "Later")
            world.Tap(Vec2{label->Object().Position()});
    }
    world.Advance(1s);
    EXPECT_FALSE(Nav::Overlay()->ActiveView());
    EXPECT_THAT(journal.Take(Sdk::AppsFlyer::Service), Not(Contains(StartsWith("ATTCustomOverlay"))));

    Connect();
    // Count is 2 because both openings are counted, while Times(1) demands a single report for the
    // one decision.
    EXPECT_THAT(journal.Take(Sdk::AppsFlyer::Service),
                Contains(R"(ATTCustomOverlay {"AbTestId":"7","AbTestGroup":"2","Result":"Later",)"
                         R"("AtStart":"True","IsInitial":"False","Count":"2"})")
                    .Times(1));
}

} // namespace
