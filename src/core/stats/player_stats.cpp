#include "core/stats/player_stats.hpp"

#include "core/coroutine_controller.hpp"
#include "engine/platform/preferences.hpp"

#include <fmt/format.h>

using namespace Engine;
using ZephyrUtils::Date;

namespace Plugins::KeshStats {
namespace {

using namespace Models;

constexpr float FlushSeconds = 15;

template <class Stat>
const Stat* As(const BaseStat& stat) {
    return dynamic_cast<const Stat*>(&stat);
}

bool IsCollection(const BaseStat& stat) {
    return As<StringStat>(stat) && stat.GetStatType() != typeid(std::string);
}

/// The value of a stat of a storable kind, for the log.
std::string Describe(const BaseStat& stat) {
    if (As<IntStat>(stat))
        return fmt::to_string(stat.Get<int>());
    if (As<FloatStat>(stat))
        return fmt::to_string(stat.Get<float>());
    if (As<LongStat>(stat))
        return fmt::to_string(stat.Get<std::int64_t>());
    if (As<BoolStat>(stat))
        return ZephyrLog::TrueOrFalse(stat.Get<bool>());
    if (const auto* text = As<StringStat>(stat))
        return text->Current();
    return stat.Get<Date>().ToString();
}

template <class Stat>
std::shared_ptr<BaseStat> WithBoundsOf(const Stat& preset, auto value) {
    return std::make_shared<Stat>(preset.Min(), preset.Max(), value);
}

std::shared_ptr<BaseStat> ReadValueStat(const std::string& key, const BaseStat& preset) {
    if (const auto* stat = As<IntStat>(preset))
        return WithBoundsOf(*stat, Preferences::GetInt(key, stat->Current()));
    if (const auto* stat = As<FloatStat>(preset))
        return WithBoundsOf(*stat, Preferences::GetFloat(key, stat->Current()));
    if (const auto* stat = As<StringStat>(preset))
        return std::make_shared<StringStat>(Preferences::GetText(key, stat->Current()));
    if (const auto* stat = As<BoolStat>(preset))
        return std::make_shared<BoolStat>(Preferences::GetInt(key, stat->Current()) != 0);
    if (const auto* stat = As<LongStat>(preset))
        return WithBoundsOf(*stat, Preferences::GetInt64(key, stat->Current()));
    if (const auto* stat = As<DateStat>(preset))
        return std::make_shared<DateStat>(Preferences::GetInt64(key, stat->Current()));
    throw InvalidCastError{
        fmt::format("Wrong Type {} in default player data dictionary ", ShortTypeName(preset.GetStatType()))};
}

/// One damaged entry must not keep the other stats from loading, or the game from starting.
void ReadCollection(const std::string& key, StringStat& stat) {
    try {
        stat.Reconstruct(Preferences::GetText(key, stat.Current()));
    } catch (const nlohmann::json::exception& fault) {
        PlayerStats::Log.Warning(fmt::format("{} cannot be read and keeps its default: {}", key, fault.what()));
    }
}

void PopulateFromPlayerPrefs(const std::string& key, std::shared_ptr<BaseStat>& stat) {
    constexpr auto Prefix = "PopulateFromPlayerPrefs";
    PlayerStats::Log.Debug("Populating " + key, Prefix);
    if (IsCollection(*stat))
        ReadCollection(key, static_cast<StringStat&>(*stat));
    else
        stat = ReadValueStat(key, *stat);
    const bool isWide = As<LongStat>(*stat) || As<DateStat>(*stat);
    PlayerStats::Log.Debug(fmt::format("Value {} with {} {} Loaded", Describe(*stat), isWide ? "key" : "Key", key),
                           Prefix);
}

void SaveToPlayerPrefs(const std::string& key, const BaseStat& stat) {
    if (As<IntStat>(stat))
        Preferences::SetInt(key, stat.Get<int>());
    else if (As<FloatStat>(stat))
        Preferences::SetFloat(key, stat.Get<float>());
    else if (const auto* text = As<StringStat>(stat))
        Preferences::SetText(key, text->Current());
    else if (As<BoolStat>(stat))
        Preferences::SetInt(key, stat.Get<bool>());
    else if (As<LongStat>(stat))
        Preferences::SetInt(key, stat.Get<std::int64_t>());
    else if (As<DateStat>(stat))
        Preferences::SetInt(key, stat.Get<Date>().Ticks());
    else
        throw InvalidCastError{};
    if (!IsCollection(stat))
        PlayerStats::Log.Debug(fmt::format("Value {} with Key {} Saved", Describe(stat), key), "SaveToPlayerPrefs");
}

Routine SaveTimerCoroutine() {
    while (true) {
        PlayerStats::SaveDirtyStats();
        co_await RealSeconds(FlushSeconds);
    }
}

} // namespace

void PlayerStats::Initialize(StatTable& stats) {
    *_stats = &stats;
    _isHeld = false;
    for (auto& [key, stat] : stats) {
        if (Preferences::HasKey(key))
            PopulateFromPlayerPrefs(key, stat);
        else
            SaveToPlayerPrefs(key, *stat);
    }
    ZephyrCoroutine::CoroutineController::StartCoroutine(Owner::Process(), SaveTimerCoroutine());
}

void PlayerStats::SaveDirtyStats() {
    if (!*_stats || _isHeld)
        return;
    for (const auto& [key, stat] : **_stats) {
        if (!stat->IsDirty())
            continue;
        SaveToPlayerPrefs(key, *stat);
        stat->SetIsDirty(false);
        Log.Debug(fmt::format(" {} stat saved as {}", key, ShortTypeName(stat->GetStatType())), "SaveTimerCoroutine");
    }
}

void PlayerStats::ReleaseWrites() {
    _isHeld = false;
    SaveDirtyStats();
}

void PlayerStats::OnPauseStateChanged(bool isPaused) {
    if (isPaused)
        SaveDirtyStats();
}

} // namespace Plugins::KeshStats
