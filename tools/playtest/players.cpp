/*
 * Keeps one table that pairs each level key with the function that makes its player. Listing the
 * keys and making a player both read it, so a listed key can also be made. Two keys may share a
 * function, as CountMirel and CountMirel2 do.
 */
#include "playtest/players.hpp"

#include <stdexcept>

namespace Playtest {
namespace {

// One line a level, so that adding a level touches one line of its own.
// clang-format off
constexpr std::pair<const char*, std::unique_ptr<LevelPlayer> (*)()> Players[] = {
    {"MainGame", MakeMainGamePlayer},
    {"BurnCoffinGame", MakeBurnCoffinGamePlayer},
    {"CarSleeping", MakeCarSleepingPlayer},
    {"Coffin", MakeCoffinPlayer},
    {"CookieGame", MakeCookieGamePlayer},
    {"MatchGame", MakeMatchGamePlayer},
    {"ShootVictims", MakeShootVictimsPlayer},
    {"SlapGame", MakeSlapGamePlayer},
    {"Glass", MakeGlassPlayer},
    {"ShootCookies", MakeShootCookiesPlayer},
    {"CountMirel", MakeCountMirelPlayer},
    {"CountMirel2", MakeCountMirelPlayer},
    {"MoneyGun", MakeMoneyGunPlayer},
    {"Marble", MakeMarblePlayer},
};
// clang-format on

} // namespace

std::vector<std::string> LevelKeys() {
    std::vector<std::string> keys;
    for (const auto& [key, make] : Players)
        keys.emplace_back(key);
    return keys;
}

// Each call makes a new player. The key has to match exactly, including its case, and an unknown
// one throws instead of giving null.
std::unique_ptr<LevelPlayer> MakePlayer(const std::string& key) {
    for (const auto& [playedKey, make] : Players) {
        if (key == playedKey)
            return make();
    }
    throw std::invalid_argument("No scripted player knows the level " + key);
}

} // namespace Playtest
