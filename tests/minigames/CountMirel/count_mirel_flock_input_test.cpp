#include "crowd_track.hpp"
#include "minigames/CountMirel/count_mirel_flock_input_behaviour.hpp"

using namespace Game;
using namespace Game::Minigames::CountMirel::Scripts::Behaviours;

namespace {

/// Where the finger is, so many seconds into the drag: right, then back past the start, at the same pace whatever
/// the frame rate.
Vec2 Finger(double seconds) {
    constexpr Vec2 Start{540, 520};
    constexpr double OutSeconds = 0.4;
    constexpr double BackSeconds = 0.6;
    constexpr float PixelsOut = 330;
    constexpr float PixelsBack = -560;
    if (seconds < OutSeconds)
        return Start + Vec2{PixelsOut * static_cast<float>(seconds / OutSeconds), 0};
    const double back = std::min((seconds - OutSeconds) / BackSeconds, 1.0);
    return Start + Vec2{PixelsOut + PixelsBack * static_cast<float>(back), 0};
}

constexpr double DragSeconds = 1;

TEST(CrowdSteering, TheSameFingerLeavesTheCrowdInTheSamePlaceAtEveryFrameRate) {
    std::vector<std::pair<double, float>> ends;
    for (const double framesPerSecond : {15.0, 24.0, 60.0, 144.0, 240.0}) {
        CrowdTrack level{"CountMirel"};
        const Ref<CountMirelFlockInputBehaviour> crowd = Scene::Find<CountMirelFlockInputBehaviour>();
        ASSERT_TRUE(crowd);
        const float startX = crowd->Object().Position().x;
        level.world.SetFrameRate(framesPerSecond);
        const double start = level.world.Seconds();
        level.world.Press(Finger(0));
        level.world.Step();
        while (level.world.Seconds() - start < DragSeconds) {
            level.world.MoveTo(Finger(level.world.Seconds() - start));
            level.world.Step();
        }
        level.world.MoveTo(Finger(DragSeconds));
        level.world.Step();
        level.world.Release();
        level.world.Step();
        ASSERT_TRUE(crowd->IsRunning());
        ends.emplace_back(framesPerSecond, crowd->Object().Position().x - startX);
    }
    const float atSixty = ends[2].second;
    EXPECT_LT(atSixty, -1) << "the finger ends well left of where it pressed";
    for (const auto& [framesPerSecond, end] : ends)
        EXPECT_NEAR(end, atSixty, 1e-3f) << "at " << framesPerSecond << " frames a second";
}

} // namespace
