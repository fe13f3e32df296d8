#pragma once

#include "game/flow/level_behaviour.hpp"

namespace Game::Minigames::Coffin::Scripts {
class CoffinPlayerBehaviour;
class CoffinSoldierBehaviour;
} // namespace Game::Minigames::Coffin::Scripts

namespace Game::Scripts::Behaviours {

struct CoffinLevelValues {
    Ref<Minigames::Coffin::Scripts::CoffinPlayerBehaviour> Player;
    std::vector<Ref<Minigames::Coffin::Scripts::CoffinSoldierBehaviour>> Soldiers;
};

/// A limp body over an open toy chest, posed into it by dragging the circles on its head, hands and feet. It cannot
/// be lost: once no part touches the rim, the lid shuts and the soldiers carry the chest away.
class CoffinLevelBehaviour : public LevelBehaviour, public Wired<CoffinLevelValues> {
public:
    static constexpr float EndDelaySeconds = 1;
    static constexpr const char* HintText = "HOLD CIRCLE AND DRAG";

    /// The running coffin level; it is kept when the level goes.
    static inline Ref<CoffinLevelBehaviour> Instance;

    Ref<Minigames::Coffin::Scripts::CoffinPlayerBehaviour> GetPlayer() const { return Player; }
    const std::vector<Ref<Minigames::Coffin::Scripts::CoffinSoldierBehaviour>>& GetSoldiers() const { return Soldiers; }

    /// Sends every soldier to the chest, in order.
    void SoldierActions(Ref<SceneObject> coffin);
    /// Walks everyone out, moves on to the next pose and wins the level.
    void End();

private:
    void OnCreate() override;
};

} // namespace Game::Scripts::Behaviours
