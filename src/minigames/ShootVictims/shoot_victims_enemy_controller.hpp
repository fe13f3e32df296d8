#pragma once

#include "game/main_game/enemy_controller.hpp"

namespace Game::Minigames::ShootVictims::Controller {

struct ShootVictimsEnemyValues {
    /// Divides the sideways speed; not 0.
    float _leftRightMovementModifier = 1;
};

/// A runner on the guard's mat: it obeys the doll by itself, ever more slowly, and may be chosen as a victim.
class ShootVictimsEnemyController : public BotController, public Wired<ShootVictimsEnemyValues> {
public:
    /// Chosen at some red light; never cleared.
    bool IsVictim() const { return _isVictim; }
    void SetIsVictim(bool isVictim) { _isVictim = isVictim; }

private:
    float SidestepShare() const override { return 1 / _leftRightMovementModifier; }

    bool _isVictim = false;
};

} // namespace Game::Minigames::ShootVictims::Controller

namespace Game::Minigames::ShootVictims::Helpers {

struct ShootVictimsEnemyPositionValues {
    float _minimumHorizontalRange = -1;
    float _maximumHorizontalRange = 1;
};

/// Shifts each of the main game's bots below its object sideways by a random distance, once, at creation.
class ShootVictimsEnemyPositionRandomizer : public Component, public Wired<ShootVictimsEnemyPositionValues> {
    void OnCreate() override;
};

} // namespace Game::Minigames::ShootVictims::Helpers
