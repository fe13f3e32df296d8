/*
 * Keeps the coin text in step with the player's currency, shakes the bar when funds fall short,
 * and slides it between two resting places. Stat and controller events drive the first two.
 */
#include "game/ui/currency_element.hpp"

#include "game/flow/game_controller.hpp"
#include "game/flow/player_data.hpp"
#include "game/ui/kilo_formatter.hpp"

namespace Game::Scripts::Views::Elements {

void CurrencyElement::OnStart() {
    Show(_currentCoin = PlayerData::Instance().CurrencyAmount());
    PlayerData::Stats().at(StatKeys::CurrencyAmount)->Changed.Add(this, &CurrencyElement::UpdateCoin);
    GameController::InsufficientFundOccured.Add(this, &CurrencyElement::ShakeElement);
}

void CurrencyElement::Show(int coins) {
    _currencyText->SetText(KiloFormatter::KiloFormat(coins));
}

void CurrencyElement::UpdateCoin() {
    constexpr float CountSeconds = 1;
    // Counts from the last settled amount. `_currentCoin` moves on only when the second is over,
    // and reads the player's amount afresh then.
    Tween::Value(this, _currentCoin, PlayerData::Instance().CurrencyAmount(), CountSeconds,
                 [this](int coins) { Show(coins); });
    CoroutineController::DoAfterGivenTime(CountSeconds,
                                          {this, [this] { _currentCoin = PlayerData::Instance().CurrencyAmount(); }});
}

void CurrencyElement::ShakeElement() {
    constexpr float Degrees = 5;
    Tween::Complete(_coinContainer);
    _coinContainer->SetLocalEuler({0, 0, Degrees});
    // Three swings of 0.1 seconds between +5 and -5 degrees, after which the bar is set upright.
    Tween::LocalRotation(_coinContainer, {0, 0, -Degrees}, 0.1f).Loops(3).OnComplete(this, [this] {
        _coinContainer->SetLocalRotation({});
    });
}

void CurrencyElement::Slide(CoinBarPos side, float pixels, Ease ease, Ref<SceneObject> restingPlace) {
    // A repeated call for the same side must not shift the bar again.
    if (std::exchange(_coinBarPos, side) == side)
        return;
    // Lands the bar exactly on its resting place, whatever offset the relative move left.
    const auto settle = [this, restingPlace] { _coinContainer->SetPosition(restingPlace->Position()); };
    Tween::LocalMoveX(_coinContainer, _coinContainer->LocalPosition().x + pixels, 0.75f)
        .Ease(ease)
        .Snap()
        .OnComplete(this, [this, settle] { CoroutineController::DoAfterGivenTime(0.1f, {this, settle}); });
}

} // namespace Game::Scripts::Views::Elements
