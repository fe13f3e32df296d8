/*
 * Declares the coin bar, which other screens tell to shake, slide aside or return.
 */
#pragma once

#include "engine/ui/label.hpp"
#include "game/game.hpp"

namespace Game::Scripts::Views::Elements {

// `None` holds only until the first slide; it matches neither side, so that slide runs.
enum class CoinBarPos { None, CoinBarLeft, CoinBarRight };

struct CurrencyValues {
    Ref<Label> _currencyText;
    Ref<SceneObject> _coinContainer;
    Ref<SceneObject> _tweenLeftParent;
    Ref<SceneObject> _tweenRightParent;
};

/// The coin bar: it counts up to the player's coins whenever they change.
class CurrencyElement : public Behaviour, public Wired<CurrencyValues> {
public:
    void UpdateCoin();
    void ShakeElement();
    void TweenLeftCoinView() { Slide(CoinBarPos::CoinBarLeft, -SlidePixels, Ease::OutBack, _tweenLeftParent); }
    void TweenRightCoinView() { Slide(CoinBarPos::CoinBarRight, SlidePixels, Ease::InBack, _tweenRightParent); }

private:
    // Equals the distance between the two resting places in the panel's template, so settling
    // there causes no visible jump.
    static constexpr float SlidePixels = 300;

    void OnStart() override;
    void Show(int coins);
    void Slide(CoinBarPos side, float pixels, Ease ease, Ref<SceneObject> restingPlace);

    CoinBarPos _coinBarPos = CoinBarPos::None;
    // Where the next count starts, not necessarily what the text shows in the middle of a count.
    int _currentCoin = 0;
};

} // namespace Game::Scripts::Views::Elements
