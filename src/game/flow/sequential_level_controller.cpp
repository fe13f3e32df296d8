/*
 * Picks the name of the next level from a set of entries that each count down the levels until
 * they may come again. A builder collects the entries, and the controller places them by the
 * player's level and keeps the default one apart. Each request then reads the remote switch,
 * chooses among the entries that are due, counts all the ordinary ones down by one and asks the
 * chosen one for a name. A group entry remembers its place in its list, and the controller falls
 * back on the default when nothing is due or the group has no level.
 */
#include "game/flow/sequential_level_controller.hpp"

#include "game/flow/game_config.hpp"
#include "game/flow/player_data.hpp"

#include <fmt/ranges.h>

namespace Game::Scripts::Controllers::SequentialLevelController {

using ZephyrGM::RemoteSettings::RemoteString;

void SequentialLevelInfo::SetInterval(int value) {
    if (value < 1)
        Log::Error(fmt::format("A level interval of {} is below 1; 1 is taken in its place.", value));
    // At least 1, because the placing of entries divides by the interval.
    interval = std::max(value, 1);
}

void SequentialLevelInfo::InitializeIntervalLeft(int playerLevel) {
    // The subtraction is made in 64 bits so that it cannot overflow. At or below the initial level
    // `IntervalLeft` stays as it is.
    if (InitialLevel < playerLevel)
        IntervalLeft = static_cast<int>((std::int64_t{playerLevel} - InitialLevel - 1) % interval);
}

SequentialMonoLevelInfo::SequentialMonoLevelInfo(std::string levelName) : LevelName(std::move(levelName)) {
    constexpr int DefaultPriority = 100;
    // Reads the member, since the parameter has been moved from. "SlapGame" is thus an ordinary
    // entry with priority 0, and a group of the same interval goes before it.
    IsDefaultLevel = LevelName == DefaultLevelName;
    Priority = IsDefaultLevel ? DefaultPriority : 0;
}

SequentialManyLevelInfo::SequentialManyLevelInfo(std::vector<std::string> levelList) : LevelList(std::move(levelList)) {
    constexpr int GroupPriority = 5;
    Priority = GroupPriority;
}

std::string SequentialManyLevelInfo::GetLevelName() {
    const int count = static_cast<int>(LevelList.size());
    // Each key is tried at most once, so a list without a single existing level still ends the
    // loop. An empty list never enters it, which also keeps the remainder below from dividing by
    // zero.
    for (int tried = 0; tried < count; ++tried) {
        // Steps on before reading, so -1 leads to the first key. The remainder also brings back a
        // position beyond the list: with 3 keys, 7 becomes 8 % 3 = 2.
        _order = (_order + 1) % count;
        if (LevelIsDefined(LevelList[static_cast<std::size_t>(_order)]))
            return LevelList[static_cast<std::size_t>(_order)];
    }
    Log::Error(fmt::format("None of the levels \"{}\" exists.", fmt::join(LevelList, ",")));
    return {};
}

void SequentialManyLevelInfo::InitializeIntervalLeft(int playerLevel) {
    SequentialLevelInfo::InitializeIntervalLeft(playerLevel);
    // The times it would have come since its initial level, less the one to come.
    const std::int64_t levelsSince = std::int64_t{playerLevel} - InitialLevel - 1;
    // With initial level 0, interval 3 and player level 5, `levelsSince` is 4 and the position (4
    // - 1) / 3 = 1: the group came at levels 1 and 4, giving positions 0 and 1. The result may lie
    // beyond the list; `GetLevelName` wraps it.
    _order = levelsSince <= 0 ? -1 : static_cast<int>((levelsSince - 1) / interval);
}

bool SequentialManyLevelInfo::LevelIsDefined(const std::string& key) {
    return static_cast<bool>(LoadLevelTemplate(key));
}

SequentialManyRemoteLevelInfo::SequentialManyRemoteLevelInfo(const RemoteString& levelNames, int initializeLevel,
                                                             int interval)
    : SequentialManyLevelInfo(SplitLevelNames(levelNames.Value())), _levelNames(levelNames),
      _initializeLevel(initializeLevel), _interval(interval) {
    InitialLevel = initializeLevel;
    SetInterval(interval);
}

// The list, initial level and interval are set before the placing, which reads the latter two.
void SequentialManyRemoteLevelInfo::LateInitialized() {
    LevelList = SplitLevelNames(_levelNames.Value());
    InitialLevel = _initializeLevel;
    SetInterval(_interval);
    InitializeIntervalLeft(PlayerData::Instance().PlayerLevel());
}

// Takes the switch as it stands now, so `CheckMiniGameEnabled` reacts only to a later change.
SequentialLevelController::SequentialLevelController(bool forceDefaultBetweenOthers, int playerLevel)
    : _forceDefaultBetweenOthers(forceDefaultBetweenOthers),
      _miniGameEnabled(GameConfig::Instance().SequentialGameEnabled), _playerLevel(playerLevel) {}

std::unique_ptr<SequentialLevelController> SequentialLevelController::CreateWithLevelInfos() {
    // With initial level 0 and interval 1 the group is due at every player level from 1 on. The
    // default then comes only while the switch is off or when no key in the group has a level.
    return SequentialLevelControllerBuilder{}
        .AddLevel(SequentialLevelInfo::DefaultLevelName)
        .AddLevelManyRemote(GameConfig::Instance().SequentialGameOrder, 0, 1)
        .Build();
}

std::unique_ptr<SequentialLevelController> SequentialLevelController::CreateWithGuardLevelInfos() {
    return SequentialLevelControllerBuilder{}
        .AddLevel(SequentialLevelInfo::DefaultGuardLevelName)
        .AddLevelManyRemote(GameConfig::Instance().SequentialGuardGameOrder, 0, 1)
        .Build();
}

void SequentialLevelController::SetLevelInfos(const LevelInfos& levelInfos) {
    // Only the ordinary entries are cleared. An earlier default stays if the new list brings none,
    // and of several defaults the last one counts.
    _sequentialLevelInfos.clear();
    for (const std::shared_ptr<SequentialLevelInfo>& info : levelInfos) {
        if (info->IsDefaultLevel)
            _defaultLevelInfo = info;
        else
            _sequentialLevelInfos.push_back(info);
        info->InitializeIntervalLeft(_playerLevel);
    }
}

bool SequentialLevelController::CheckMiniGameEnabled(int playerLevel) {
    const bool isEnabled = GameConfig::Instance().SequentialGameEnabled;
    // Stores the new state and compares it with the old in one step, so the block runs only on the
    // change from off to on. The entries need placing again because nothing counts them down while
    // the switch is off.
    if (std::exchange(_miniGameEnabled, isEnabled) != isEnabled && isEnabled) {
        for (const std::shared_ptr<SequentialLevelInfo>& info : _sequentialLevelInfos)
            info->InitializeIntervalLeft(playerLevel);
    }
    return isEnabled;
}

std::string SequentialLevelController::GetNextLevel(int playerLevel) {
    if (!CheckMiniGameEnabled(playerLevel))
        return DefaultLevelName();
    // Choosing comes before the countdown, so the chosen entry is reset and at once counted down
    // with the rest. An interval of 3 leaves 2, then 1, then 0, and the entry is due again on the
    // third request after this one.
    const std::shared_ptr<SequentialLevelInfo> chosen = Choose(playerLevel);
    for (const std::shared_ptr<SequentialLevelInfo>& info : _sequentialLevelInfos)
        info->DecreaseIntervalLeft();
    if (!chosen)
        return DefaultLevelName();
    const std::string name = chosen->GetLevelName();
    // An empty name from the default entry is returned as it is, since falling back would only ask
    // the same entry again.
    return name.empty() && chosen != _defaultLevelInfo ? DefaultLevelName() : name;
}

std::shared_ptr<SequentialLevelInfo> SequentialLevelController::Choose(int playerLevel) {
    _forceDefault = _forceDefaultBetweenOthers && _lastOpenedLevel && !_lastOpenedLevel->IsDefaultLevel;
    if (_forceDefault)
        return _defaultLevelInfo;
    LevelInfos candidates;
    for (const std::shared_ptr<SequentialLevelInfo>& info : _sequentialLevelInfos) {
        if (info->InitialLevel < playerLevel && info->IntervalLeft <= 0)
            candidates.push_back(info);
    }
    // This may be null, as a set of entries need not have a default; `GetNextLevel` checks for it.
    if (candidates.empty())
        return _defaultLevelInfo;
    // The shorter interval goes first, then the higher priority. The sort is stable, so entries
    // equal in both keep the order in which they were added.
    std::ranges::stable_sort(candidates, [](const auto& one, const auto& other) {
        return one->Interval() != other->Interval() ? one->Interval() < other->Interval()
                                                    : one->Priority > other->Priority;
    });
    // Only the winner starts its interval again. The other candidates stay at 0 or below and
    // remain due for the next request.
    candidates.front()->ResetIntervalLeft();
    return candidates.front();
}

std::string SequentialLevelController::DefaultLevelName() const {
    if (_defaultLevelInfo)
        return _defaultLevelInfo->GetLevelName();
    Log::Error(fmt::format("No level qualifies, and there is no default level to fall back on; \"{}\" is taken.",
                           SequentialLevelInfo::DefaultLevelName));
    return SequentialLevelInfo::DefaultLevelName;
}

SequentialLevelControllerBuilder& SequentialLevelControllerBuilder::AddLevel(const std::string& levelName) {
    _sequentialLevelInfos.push_back(std::make_shared<SequentialMonoLevelInfo>(levelName));
    return *this;
}

SequentialLevelControllerBuilder&
SequentialLevelControllerBuilder::AddLevelMany(const std::vector<std::string>& levelNames) {
    if (!levelNames.empty())
        _sequentialLevelInfos.push_back(std::make_shared<SequentialManyLevelInfo>(levelNames));
    return *this;
}

SequentialLevelControllerBuilder& SequentialLevelControllerBuilder::AddLevelManyRemote(const RemoteString& levelNames,
                                                                                       int initializeLevel,
                                                                                       int interval) {
    // Added even if the list is empty for now, because the entry keeps a reference to the remote
    // text and can read it again.
    _sequentialLevelInfos.push_back(
        std::make_shared<SequentialManyRemoteLevelInfo>(levelNames, initializeLevel, interval));
    return *this;
}

std::unique_ptr<SequentialLevelController> SequentialLevelControllerBuilder::Build() const {
    auto controller = std::make_unique<SequentialLevelController>(false, PlayerData::Instance().PlayerLevel());
    // This places the shared entries anew, so building a second controller also moves the
    // countdowns and list positions of the first.
    controller->SetLevelInfos(_sequentialLevelInfos);
    return controller;
}

} // namespace Game::Scripts::Controllers::SequentialLevelController
