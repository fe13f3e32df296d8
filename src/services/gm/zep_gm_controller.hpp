#pragma once

#include "services/gm/zep_gm_controller_base.hpp"

#include <filesystem>

namespace ZephyrGames {

class ZepGmController final : public ZephyrGM::ZepGmControllerBase {};

/// What a deployment tells the game-manager client.
struct GameManagerSetup {
    std::string trackerUrl;
    /// A PEM file of further trusted authorities, for a private tracker; empty for none.
    std::filesystem::path caFile;
    /// Must not be 0, or the start-up gate never opens.
    int gameId = 0;
    /// Never to be logged or stored.
    std::string secretKey;
    /// The store's details page, without its query.
    std::string storeAddress;
    bool persistentProgress = false;
};

/// Adds the bootstrap to a scene's template. Add it before whatever uses the client's services in its creation hook.
ZepGmController& AddGameManager(Engine::SceneObject& parent, const GameManagerSetup& setup);

} // namespace ZephyrGames
