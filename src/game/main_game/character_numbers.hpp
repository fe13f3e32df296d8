#pragma once

#include "engine/render/text_renderer.hpp"
#include "game/game.hpp"

namespace Game::Scripts::Behaviours {

enum class CharacterType { ENEMY, OLDMAN, PLAYER };

struct CharacterNumberValues {
    Ref<TextRenderer> _txtNumber;
    CharacterType _characterType = CharacterType::ENEMY;
    /// The number is fixed by the template.
    bool _isManuelSet = false;
    int _number = 0;
};

/// A runner's bib.
class CharacterNumberBehaviour : public Behaviour, public Wired<CharacterNumberValues> {
public:
    Behaviours::CharacterType CharacterType() const { return _characterType; }
    /// A fixed number gives way only to another that is `manuel`.
    void SetNumber(int number, bool manuel);
    void HideNumber() { _txtNumber->Object().SetActive(false); }

private:
    void OnStart() override;
};

} // namespace Game::Scripts::Behaviours

namespace Game::Scripts::Controllers {

struct CharacterNumbersValues {
    int _playerNumber = 456;
    int _oldmanNumber = 1;
    bool _hideNumber = true;
};

/// Numbers every bib of the scene. Bots' numbers repeat only once all have been given out.
class CharacterNumbersController : public Behaviour, public Wired<CharacterNumbersValues> {
public:
    void SetNumers();

private:
    void OnStart() override { SetNumers(); }
};

} // namespace Game::Scripts::Controllers
