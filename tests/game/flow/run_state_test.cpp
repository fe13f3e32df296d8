#include "game/flow/player_data.hpp"
#include "game/flow/zep_firebase_controller.hpp"
#include "services/ads/zep_ad_controller.hpp"
#include "support/world.hpp"

using namespace Engine;
using Firebase::Initializer::ZepFirebaseController;
using Game::Scripts::Models::PlayerData;
using Plugins::KeshStats::PlayerStats;
using namespace ZephyrAd;

namespace {

/// Two runs of the game in one process, each on a store of its own, start alike: the second finds nothing that the
/// first left in the stats or on the ad events.
TEST(RunState, ASecondRunStartsFromTheDefaultStatsAndCountsAWatchedVideoOnce) {
    for (int run = 1; run <= 2; ++run) {
        const World world;
        PlayerStats::Initialize(PlayerData::Stats());
        ZepFirebaseController::Initialize();
        EXPECT_EQ(PlayerData::Instance().CoffinIndex(), 1) << "run " << run;
        PlayerData::Instance().SetCoffinIndex(2);

        ZepAdController::AdFinished.Raise(AdFormat::RewardedVideo, AdUserResult::Watched);
        EXPECT_EQ(ZepFirebaseController::RewardedWatchCount(), 1) << "run " << run;
    }
}

} // namespace
