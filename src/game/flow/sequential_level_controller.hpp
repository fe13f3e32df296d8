#pragma once

#include "game/flow/level_controllers.hpp"
#include "services/remote_settings/remote_variable.hpp"

#include <memory>

/// A selector that puts groups of levels between plays of a default level, by interval and priority, while the remote
/// "sequentialGameEnabled" holds. It can stand in for `DefaultLevelController` behind `GetNextLevel`.
namespace Game::Scripts::Controllers::SequentialLevelController {

/// One entry of the selector: a level, or a group of levels, with when it may come.
class SequentialLevelInfo {
public:
    static constexpr const char* DefaultLevelName = "MainGame";
    static constexpr const char* DefaultGuardLevelName = "SlapGame";

    virtual ~SequentialLevelInfo() = default;

    bool IsDefaultLevel = false;
    /// Among entries of the same interval, the higher comes first.
    int Priority = 0;
    /// The entry comes only at player levels above this one.
    int InitialLevel = 0;
    /// Levels left before the entry may come again; it may at 0 or below.
    int IntervalLeft = 0;

    int Interval() const { return interval; }
    /// An interval below 1 is an error, and 1 is taken in its place.
    void SetInterval(int value);

    /// Empty, with an error, when the entry has no level to give.
    virtual std::string GetLevelName() = 0;
    /// Places the entry as if it had come at its interval since `InitialLevel`, up to `playerLevel`.
    virtual void InitializeIntervalLeft(int playerLevel);
    void ResetIntervalLeft() { IntervalLeft = interval; }
    void DecreaseIntervalLeft() { --IntervalLeft; }

protected:
    int interval = 1;
};

/// Always the same level. The one for "MainGame" is the default entry.
class SequentialMonoLevelInfo : public SequentialLevelInfo {
public:
    explicit SequentialMonoLevelInfo(std::string levelName);

    std::string LevelName;

    std::string GetLevelName() override { return LevelName; }
};

/// Goes round a list, passing over the keys that have no level.
class SequentialManyLevelInfo : public SequentialLevelInfo {
public:
    explicit SequentialManyLevelInfo(std::vector<std::string> levelList);

    std::vector<std::string> LevelList;

    std::string GetLevelName() override;
    void InitializeIntervalLeft(int playerLevel) override;
    /// Whether "Levels/Level_<key>" exists.
    static bool LevelIsDefined(const std::string& key);

protected:
    /// The list position given last; -1 before the first.
    int _order = -1;
};

/// A list read from a remote text: blanks go from its ends, and it is split at every comma.
class SequentialManyRemoteLevelInfo : public SequentialManyLevelInfo {
public:
    /// `levelNames` must outlive the entry.
    SequentialManyRemoteLevelInfo(const ZephyrGM::RemoteSettings::RemoteString& levelNames, int initializeLevel,
                                  int interval);

    /// Reads the remote text again and starts over from the stored player level.
    void LateInitialized();

private:
    const ZephyrGM::RemoteSettings::RemoteString& _levelNames;
    int _initializeLevel;
    int _interval;
};

using LevelInfos = std::vector<std::shared_ptr<SequentialLevelInfo>>;

class SequentialLevelController : public BaseLevelController {
public:
    SequentialLevelController(bool forceDefaultBetweenOthers, int playerLevel);

    /// "MainGame" with the remote "sequentialGameOrder".
    static std::unique_ptr<SequentialLevelController> CreateWithLevelInfos();
    /// "SlapGame" with the remote "sequentialGuardGameOrder". It has no default entry.
    static std::unique_ptr<SequentialLevelController> CreateWithGuardLevelInfos();

    /// The default entry is kept apart; every entry is placed at the player level given at construction.
    void SetLevelInfos(const LevelInfos& levelInfos);
    /// Reads the remote switch; when it has just turned on, places every entry at `playerLevel` again.
    bool CheckMiniGameEnabled(int playerLevel);
    /// Without a default entry to fall back on, or when the chosen entry has no level, an error and "MainGame".
    std::string GetNextLevel(int playerLevel) override;

private:
    std::shared_ptr<SequentialLevelInfo> Choose(int playerLevel);
    std::string DefaultLevelName() const;

    LevelInfos _sequentialLevelInfos;
    std::shared_ptr<SequentialLevelInfo> _defaultLevelInfo;
    std::shared_ptr<SequentialLevelInfo> _lastOpenedLevel;
    bool _forceDefaultBetweenOthers;
    bool _forceDefault = false;
    bool _miniGameEnabled;
    int _playerLevel;
};

/// Collects entries for a `SequentialLevelController`. Every controller that it builds shares the same entries.
class SequentialLevelControllerBuilder {
public:
    SequentialLevelControllerBuilder& AddLevel(const std::string& levelName);
    /// Nothing for an empty list.
    SequentialLevelControllerBuilder& AddLevelMany(const std::vector<std::string>& levelNames);
    SequentialLevelControllerBuilder& AddLevelManyRemote(const ZephyrGM::RemoteSettings::RemoteString& levelNames,
                                                         int initializeLevel, int interval);
    /// At the stored player level, without forcing the default between the others.
    std::unique_ptr<SequentialLevelController> Build() const;

private:
    LevelInfos _sequentialLevelInfos;
};

} // namespace Game::Scripts::Controllers::SequentialLevelController
