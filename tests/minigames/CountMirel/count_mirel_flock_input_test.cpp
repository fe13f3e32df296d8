/*
 * Replays one finger path at several frame rates, each time on a freshly built track, and compares
 * how far sideways the crowd ends up with the result at sixty frames a second. The path is a
 * function of seconds, not frames, so only the sampling differs between runs.
 */
#include "crowd_track.hpp"
#include "minigames/CountMirel/count_mirel_flock_input_behaviour.hpp"
#include "support/finger_path.hpp"

using namespace Game;
using namespace Game::Minigames::CountMirel::Scripts::Behaviours;

namespace {

/// Where the finger is, so many seconds after the press: right, then back past where it pressed.
Vec2 Finger(double seconds) {
    constexpr Vec2 Start{540, 520};
    constexpr double OutSeconds = 0.4;
    constexpr double BackSeconds = 0.6;
    constexpr float PixelsOut = 330;
    constexpr float PixelsBack = -560;
    if (seconds < OutSeconds)
        return Start + Vec2{PixelsOut * static_cast<float>(seconds / OutSeconds), 0};
    // Held at 1 once the way back is done. The x runs from 540 to 870 at 0.4 s, passes 590 at 0.7
    // s and rests at 310 from 1 s on.
    const double back = std::min((seconds - OutSeconds) / BackSeconds, 1.0);
    return Start + Vec2{PixelsOut + PixelsBack * static_cast<float>(back), 0};
}

TEST(CrowdSteering, TheSameFingerLeavesTheCrowdInTheSamePlaceAtEveryFrameRate) {
    const auto sidewaysAfterPath = [](double framesPerSecond) {
        CrowdTrack level{"CountMirel"};
        const Ref<CountMirelFlockInputBehaviour> crowd = Scene::Find<CountMirelFlockInputBehaviour>();
        const float startX = crowd->Object().Position().x;
        DrawFingerPath(level.world, framesPerSecond, 1, Finger);
        EXPECT_TRUE(crowd->IsRunning());
        return crowd->Object().Position().x - startX;
    };
    const float atSixty = sidewaysAfterPath(60);
    // Without this check a crowd that ignored the finger would agree with itself at every rate and
    // pass.
    ASSERT_LT(atSixty, -1) << "the finger ends well left of where it pressed";
    for (const double framesPerSecond : FrameRates)
        EXPECT_NEAR(sidewaysAfterPath(framesPerSecond), atSixty, 1e-3f) << framesPerSecond << " frames a second";
}

} // namespace
