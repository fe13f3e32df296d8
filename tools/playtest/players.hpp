#pragma once

#include "playtest/seat.hpp"

namespace Playtest {

/// The keys of the levels that have a player.
std::vector<std::string> LevelKeys();
/// Throws for a key that has none.
std::unique_ptr<LevelPlayer> MakePlayer(const std::string& key);

// One for each file in players/.
std::unique_ptr<LevelPlayer> MakeMainGamePlayer();
std::unique_ptr<LevelPlayer> MakeBurnCoffinGamePlayer();
std::unique_ptr<LevelPlayer> MakeCarSleepingPlayer();
std::unique_ptr<LevelPlayer> MakeCoffinPlayer();
std::unique_ptr<LevelPlayer> MakeCookieGamePlayer();
std::unique_ptr<LevelPlayer> MakeMatchGamePlayer();
std::unique_ptr<LevelPlayer> MakeShootVictimsPlayer();
std::unique_ptr<LevelPlayer> MakeSlapGamePlayer();
std::unique_ptr<LevelPlayer> MakeGlassPlayer();
std::unique_ptr<LevelPlayer> MakeShootCookiesPlayer();
std::unique_ptr<LevelPlayer> MakeCountMirelPlayer();
std::unique_ptr<LevelPlayer> MakeMoneyGunPlayer();
std::unique_ptr<LevelPlayer> MakeMarblePlayer();

} // namespace Playtest
