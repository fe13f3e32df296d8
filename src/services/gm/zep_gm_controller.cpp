/*
 * Copies the deployment's values into the client's static settings, then adds the controller that
 * starts the handshake.
 */
#include "services/gm/zep_gm_controller.hpp"

#include "services/gm/zep_gm.hpp"

using namespace ZephyrGM;

namespace ZephyrGames {

ZepGmController& AddGameManager(Engine::SceneObject& parent, const GameManagerSetup& setup) {
    ZepGm::ZepGmTrackerUrl = setup.trackerUrl;
    ZepGm::StoreAddress = setup.storeAddress;
    Engine::Network::SetExtraAuthorities(setup.caFile);
    // The store id stays empty here, and subscription and legacy marketing stay off.
    return parent.AddChild("ZepGmController")
        .Add<ZepGmController>(
            ZepGmControllerValues{._gameId = setup.gameId,
                                  ._secretKey = setup.secretKey,
                                  ._gameSettings = {.PersistentProgressEnabled = setup.persistentProgress}});
}

} // namespace ZephyrGames
