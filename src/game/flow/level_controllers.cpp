/*
 * Turns level keys into templates, and a comma-separated text or a list into an endless round of
 * keys.
 */
#include "game/flow/level_controllers.hpp"

#include "engine/scene/resources.hpp"

namespace Game::Scripts::Controllers::SequentialLevelController {

Template LoadLevelTemplate(const std::string& key) {
    return Resources::Load("Levels/Level_" + key);
}

std::vector<std::string> SplitLevelNames(std::string_view levelNames) {
    // When nothing but blanks is found, the minimum removes the whole text instead of running past
    // its end. The result is then one empty key, not an empty list.
    levelNames.remove_prefix(std::min(levelNames.find_first_not_of(' '), levelNames.size()));
    levelNames = levelNames.substr(0, levelNames.find_last_not_of(' ') + 1);
    std::vector<std::string> keys(1);
    for (const char letter : levelNames) {
        if (letter == ',')
            keys.emplace_back();
        else
            keys.back() += letter;
    }
    return keys;
}

std::string DefaultLevelController::GetNextLevel(int playerLevel) {
    if (_levelList.empty())
        return {};
    // Widened so that subtracting 1 cannot overflow. With 4 keys, 1 gives index 0 and 5 gives 0
    // again, while 0 leaves a remainder of -1, which becomes 3, the last key.
    const std::int64_t remainder = (std::int64_t{playerLevel} - 1) % Count();
    return _levelList[static_cast<std::size_t>(remainder < 0 ? remainder + Count() : remainder)];
}

} // namespace Game::Scripts::Controllers::SequentialLevelController
