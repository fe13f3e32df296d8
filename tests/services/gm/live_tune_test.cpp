/*
 * Drives the quality tuning with simulated frame rates and checks the resolution, frame cap and
 * vertical sync it ends with. RunAt covers the first measurement after launch, and each Search
 * then takes one further step. The handshake set in the constructor turns tuning on.
 */
#include "engine/platform/screen.hpp"
#include "services/gm/client_fixture.hpp"

using namespace Engine;
using namespace ZephyrGM;
using namespace testing;

namespace {

class LiveTune : public ClientTest {
protected:
    LiveTune() { tracker.SetHandshake({{"gameSettings", {{"liveTuneEnabled", true}}}}); }

    void RunAt(double framesPerSecond) {
        world.SetFrameRate(framesPerSecond);
        world.Advance(5s);
    }

    // One step of the search: after 3 s of samples at this frame rate, ApplyResult either moves on
    // to another quality or settles.
    void Search(double framesPerSecond) {
        world.SetFrameRate(framesPerSecond);
        ZepGm::LiveTune()->TakeSnapshot(1);
        world.Advance(3s);
        ZepGm::LiveTune()->ApplyResult();
    }

    // Turns the resolution back into a quality, which is rendered at (quality + 8) / 18 of the
    // full width. A width of 900 out of 1080 gives 15 - 8 = 7, and the full width gives 10.
    static int QualityShown() { return Screen::Resolution().x * 18 / Screen::Width - 8; }
    static bool IsDisplayUntouched() {
        return QualityShown() == 10 && Time::TargetFrameRate() == 0 && Time::IsVerticalSyncOn();
    }
};

TEST_F(LiveTune, LeavesAFastDeviceAlone) {
    Start();
    RunAt(50);
    EXPECT_THAT(WholeLog(), HasSubstr("No need to QuickTune"));
    EXPECT_TRUE(IsDisplayUntouched());
}

TEST_F(LiveTune, TheStoredSwitchOverrulesTheTracker) {
    Preferences::SetInt("LiveTuneEnabled", 0);
    tracker.SetHandshake({{"qualitySetting", 1}});
    Start();
    RunAt(20);
    EXPECT_TRUE(IsDisplayUntouched());
}

TEST_F(LiveTune, TakesTheTrackersQualityUnlessOneIsStored) {
    tracker.SetHandshake({{"qualitySetting", "7"}});
    Start();
    RunAt(20);
    EXPECT_EQ(Screen::Resolution(), glm::ivec2(900, 1950));
    EXPECT_EQ(Time::TargetFrameRate(), 60);
    EXPECT_FALSE(Time::IsVerticalSyncOn());

    // A stored 0 lies below the scale and is shown as quality 1, which is half the full width: 540
    // of 1080.
    Preferences::SetInt("qualitySetting", 0);
    ZepGm::LiveTune()->LoadConfig();
    EXPECT_EQ(Screen::Resolution(), glm::ivec2(540, 1170));
    EXPECT_TRUE(ZepGm::LiveTune()->IsTuningCompleted());
}

TEST_F(LiveTune, MeasuresWhenTheTrackersQualityIsMalformedAndSearchesOnFromThere) {
    tracker.SetHandshake({{"qualitySetting", "abc"}});
    Start();
    RunAt(41);
    EXPECT_EQ(QualityShown(), 7);
    Search(44.5);
    EXPECT_EQ(QualityShown(), 6);
    Search(56.5);
    world.Advance(1s);
    EXPECT_EQ(Preferences::GetInt("qualitySetting"), 6);
    // The measured 56.5 is cut to whole frames for the cap, and the same 56 is reported to the
    // tracker.
    EXPECT_EQ(Time::TargetFrameRate(), 56);
    EXPECT_THAT(tracker.Accepted("performance", "finalFps"), ElementsAre("56"));
}

TEST_F(LiveTune, ASearchThatComesBackToAMeasuredQualitySettlesOnTheBest) {
    Start();
    RunAt(41);
    // Measures 48.5 at quality 7, where the first 41 frames per second had put it. The next
    // quality manages only 43, so the search ends at 7 with a cap of 48.
    Search(48.5);
    Search(43);
    EXPECT_TRUE(ZepGm::LiveTune()->IsTuningCompleted());
    EXPECT_EQ(QualityShown(), 7);
    EXPECT_EQ(Time::TargetFrameRate(), 48);
}

TEST(LiveTuneArithmetic, HalvesGoToTheEvenQualityAndHitchesAreLeftOut) {
    // The values fit 1 + 9 * fps / 60, rounded with halves to even and kept within 1 to 10: 30
    // gives 5.5 and so 6, 10 gives 2.5 and so 2.
    for (const auto& [fps, quality] : {std::pair{45.f, 8}, {30, 6}, {10, 2}, {0, 1}, {1e30, 10}})
        EXPECT_EQ(ZepGmLiveTune::CalculateQualitySetting(fps, 60), quality) << fps;
    // The 10 lies 37.5 from the mean of 47.5, the others only 12.5. Two samples, as in the next
    // case, lie equally far from their mean, so neither may be dropped.
    EXPECT_THAT(ZepGmFpsSampler::SkipOutliers<float>({60, 60, 10, 60}, 1, std::identity{}), ElementsAre(60, 60, 60));
    EXPECT_THAT(ZepGmFpsSampler::SkipOutliers<float>({59.9f, 30.1f}, 1, std::identity{}), SizeIs(2));
}

} // namespace
