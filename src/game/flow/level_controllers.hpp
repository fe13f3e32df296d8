#pragma once

#include "game/game.hpp"

namespace Game::Scripts::Controllers::SequentialLevelController {

/// The template of a level key; empty if there is none.
Template LoadLevelTemplate(const std::string& key);
/// Splits at every comma. Blanks go only from the ends of the whole text, and empty pieces stay.
std::vector<std::string> SplitLevelNames(std::string_view levelNames);

/// Chooses which level comes next.
class BaseLevelController {
public:
    virtual ~BaseLevelController() = default;

    virtual std::string GetNextLevel(int /*playerLevel*/) { return "Trade"; }
};

/// Goes round a list of level keys.
class DefaultLevelController : public BaseLevelController {
public:
    explicit DefaultLevelController(std::vector<std::string> levelList) : _levelList(std::move(levelList)) {}
    explicit DefaultLevelController(std::string_view levelNames) : _levelList(SplitLevelNames(levelNames)) {}

    /// Counts from 1 and wraps in both directions. An empty list gives an empty key.
    std::string GetNextLevel(int playerLevel) override;
    int Count() const { return static_cast<int>(_levelList.size()); }

private:
    std::vector<std::string> _levelList;
};

} // namespace Game::Scripts::Controllers::SequentialLevelController
