#include "services/gm/zep_gm.hpp"
#include "services/gm/zep_gm_controller.hpp"

#include "support/world.hpp"

using namespace ZephyrGM;

TEST(StartUp, WithNothingListeningTheGateOpensAtOnce) {
    World world{{.scene = [](Engine::SceneObject& root) {
        ZephyrGames::AddGameManager(root, {.trackerUrl = "https://127.0.0.1:1/tracker", .gameId = 1});
    }}};
    EXPECT_TRUE(world.AdvanceUntil(&ZepGmControllerBase::IsInitialized, 0.2s));
    EXPECT_EQ(ZepGm::Status(), InitializationStatus::Failed);
}
