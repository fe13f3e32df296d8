/*
 * Keeps the settings that can be tuned remotely in one shared instance, each with its remote key
 * and a fallback value. The side choice reads its settings after every level, while the two level
 * orders are read once, when the level selectors are first built.
 */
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

    ZephyrGM::RemoteSettings::RemoteInt MultiplyMaxRewardMultiplier{"multiplyMaxRewardMultiplier", 5};
    ZephyrGM::RemoteSettings::RemoteBool IsMultiplierOn{"isMultiplierOn", true};
    ZephyrGM::RemoteSettings::RemoteBool IsChooseSideEnabled{"isChooseSideEnabled", true};
    // Counted in player levels; 0 turns the side choice off.
    ZephyrGM::RemoteSettings::RemoteInt ChooseSideLevelInterval{"chooseSideLevelInterval", 2};
    ZephyrGM::RemoteSettings::RemoteBool SequentialGameEnabled{"sequentialGameEnabled", true};
    // Level keys, split at commas and played round and round. A key may appear more than once, as
    // CookieGame does.
    ZephyrGM::RemoteSettings::RemoteString SequentialGameOrder{
        "sequentialGameOrder",
        "MainGame,CookieGame,Coffin,MoneyGun,CountMirel,MatchGame,Glass,SlapGame,CookieGame,CarSleeping,ShootVictims,"
        "Marble,ShootCookies,MainGame,BurnCoffinGame,CookieGame,ShootCookies,CountMirel2"};
    ZephyrGM::RemoteSettings::RemoteString SequentialGuardGameOrder{
        "sequentialGuardGameOrder", "BurnCoffinGame,CarSleeping,ShootVictims,ShootCookies"};
};

} // namespace Game::Scripts::Models
