#pragma once

#include "game/game.hpp"
#include "services/remote_settings/remote_variable.hpp"

namespace Game::Scripts::Models {

/// What the operator can tune from afar.
struct GameConfig {
    static GameConfig& Instance() {
        static GameConfig instance;
        return instance;
    }

    ZephyrGM::RemoteInt MultiplyMaxRewardMultiplier{"multiplyMaxRewardMultiplier", 5};
    ZephyrGM::RemoteBool IsMultiplierOn{"isMultiplierOn", true};
    ZephyrGM::RemoteBool IsChooseSideEnabled{"isChooseSideEnabled", true};
    ZephyrGM::RemoteInt ChooseSideLevelInterval{"chooseSideLevelInterval", 2};
    ZephyrGM::RemoteBool SequentialGameEnabled{"sequentialGameEnabled", true};
    ZephyrGM::RemoteString SequentialGameOrder{
        "sequentialGameOrder",
        "MainGame,CookieGame,Coffin,MoneyGun,CountMirel,MatchGame,Glass,SlapGame,CookieGame,CarSleeping,ShootVictims,"
        "Marble,ShootCookies,MainGame,BurnCoffinGame,CookieGame,ShootCookies,CountMirel2"};
    ZephyrGM::RemoteString SequentialGuardGameOrder{"sequentialGuardGameOrder",
                                                    "BurnCoffinGame,CarSleeping,ShootVictims,ShootCookies"};
};

} // namespace Game::Scripts::Models
