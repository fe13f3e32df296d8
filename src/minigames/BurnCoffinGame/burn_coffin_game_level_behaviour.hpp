#pragma once

#include "game/flow/level_behaviour.hpp"
#include "minigames/BurnCoffinGame/burn_coffin_game_coffin_behaviour.hpp"

namespace Game::Minigames::BurnCoffinGame::Scripts::Behaviours {

struct BurnCoffinGameValues {
    Ref<BurnCoffinGameCoffinBehaviour> _burnCoffinGameCoffinBehaviour;
};

/// Three coffins to drag into the ovens of their colours. It cannot be lost.
class BurnCoffinGameLevelBehaviour : public LevelBehaviour, public Wired<BurnCoffinGameValues> {
public:
    void OnLevelComplete();

private:
    static constexpr float WinDelaySeconds = 1;

    void OnEnable() override;
    void OnDisable() override;
    void OnFirstPress();
};

} // namespace Game::Minigames::BurnCoffinGame::Scripts::Behaviours
