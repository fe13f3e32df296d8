#pragma once

#include "core/stats/player_stats.hpp"
#include "game/game.hpp"

namespace Game::Scripts::Models {

namespace StatKeys {
inline constexpr const char* CurrencyAmount = "CurrencyAmount";
inline constexpr const char* PlayerLevel = "PlayerLevel";
inline constexpr const char* Vibration = "Vibration";
inline constexpr const char* FirstLevelCompleted = "FirstLevelCompleted";
inline constexpr const char* PlayedGuardLevel = "PlayedGuardLevel";
inline constexpr const char* IsOnGuardLevel = "IsOnGuardLevel";
inline constexpr const char* CoffinIndex = "CoffinIndex";
inline constexpr const char* PiggyBankFillAmount = "PiggyBankFillAmount";
inline constexpr const char* SecondChanceUsed = "SecondChanceUsed";
} // namespace StatKeys

/// The sum, or the nearest number that an int can hold.
int SaturatingSum(int value, int increase);

/// The player's lasting values. A change reaches the disk at the stats' next flush, when the road moves on to the next
/// level, or when the game pauses or quits; a level's reward, only with the step to the next level.
class PlayerData {
    using Store = Plugins::KeshStats::PlayerStats;

public:
    static PlayerData& Instance();
    /// The defaults, for `PlayerStats::Initialize`; made afresh for each run.
    static Plugins::KeshStats::StatTable& Stats();

    int CurrencyAmount() const { return Store::Get<int>(StatKeys::CurrencyAmount); }
    int PlayerLevel() const { return Store::Get<int>(StatKeys::PlayerLevel); }
    int PiggyBankFillAmount() const { return Store::Get<int>(StatKeys::PiggyBankFillAmount); }
    bool FirstLevelCompleted() const { return Store::Get<bool>(StatKeys::FirstLevelCompleted); }
    bool Vibration() const { return Store::Get<bool>(StatKeys::Vibration); }
    bool IsOnGuardLevel() const { return Store::Get<bool>(StatKeys::IsOnGuardLevel); }
    int PlayedGuardLevel() const { return Store::Get<int>(StatKeys::PlayedGuardLevel); }
    int CoffinIndex() const { return Store::Get<int>(StatKeys::CoffinIndex); }
    bool SecondChanceUsed() const { return Store::Get<bool>(StatKeys::SecondChanceUsed); }

    void SetCurrencyAmount(int value) { Store::Set(StatKeys::CurrencyAmount, value); }
    void SetPlayerLevel(int value) { Store::Set(StatKeys::PlayerLevel, value); }
    void SetPiggyBankFillAmount(int value) { Store::Set(StatKeys::PiggyBankFillAmount, value); }
    void SetFirstLevelCompleted(bool value) { Store::Set(StatKeys::FirstLevelCompleted, value); }
    void SetVibration(bool value) { Store::Set(StatKeys::Vibration, value); }
    void SetIsOnGuardLevel(bool value) { Store::Set(StatKeys::IsOnGuardLevel, value); }
    void SetPlayedGuardLevel(int value) { Store::Set(StatKeys::PlayedGuardLevel, value); }
    void SetCoffinIndex(int value) { Store::Set(StatKeys::CoffinIndex, value); }
    void SetSecondChanceUsed(bool value) { Store::Set(StatKeys::SecondChanceUsed, value); }
};

} // namespace Game::Scripts::Models
