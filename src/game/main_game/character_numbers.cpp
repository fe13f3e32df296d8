/*
 * Gives each bib its number from a shuffled pool, or hides them all if so configured. A bib with a
 * fixed number writes its own at start and turns down those dealt here.
 */
#include "game/main_game/character_numbers.hpp"

#include "game/flow/list_extensions.hpp"

#include <numeric>

namespace Game::Scripts {

void Behaviours::CharacterNumberBehaviour::OnStart() {
    if (_isManuelSet)
        SetNumber(_number, true);
}

void Behaviours::CharacterNumberBehaviour::SetNumber(int number, bool manuel) {
    if (_isManuelSet && !manuel)
        return;
    _txtNumber->SetText(std::to_string(number));
    _number = number;
}

void Controllers::CharacterNumbersController::SetNumers() {
    constexpr int Lowest = 2;
    constexpr int Highest = 454;
    // Holds the 453 numbers from 2 to 454, which leaves out the default old man's 1 and the
    // default player's 456.
    std::vector<int> numbers(Highest - Lowest + 1);
    std::iota(numbers.begin(), numbers.end(), Lowest);
    ListExtensions::Shuffle(numbers);

    // Advances for enemies only, even if a fixed bib refuses its number. The 454th enemy wraps
    // round to the first number.
    std::size_t given = 0;
    for (const auto& bib : Scene::FindAll<CharacterNumberBehaviour>(Inactive::Include)) {
        if (_hideNumber)
            bib->HideNumber();
        else if (bib->CharacterType() == CharacterType::ENEMY)
            bib->SetNumber(numbers[given++ % numbers.size()], false);
        else
            bib->SetNumber(bib->CharacterType() == CharacterType::PLAYER ? _playerNumber : _oldmanNumber, false);
    }
}

} // namespace Game::Scripts
