/*
 * Eases the amount of the tail chains between 0 and 1 over half a second, unless crawling or the
 * disabled switch holds them at 0.
 */
#include "game/main_game/tail_animator_behaviour.hpp"

namespace Game::Scripts::Behaviours {

void TailAnimatorBehaviour::SetTailAnimatorAmount(bool isActiveNew) {
    // While crawling, the first test returns before the exchange, so the refused request isn't
    // recorded as the active state.
    if (_isCrawling || std::exchange(_isActive, isActiveNew) == isActiveNew)
        return;
    Tween::Kill(this);
    Tween::Value(this, _tailAnimatorAmount, isActiveNew ? 1.0f : 0.0f, 0.5f, [this](float amount) {
        // Tracked even while disabled, so the next blend starts from where this one got to.
        _tailAnimatorAmount = amount;
        if (!_isDisabled)
            SetAmounts(amount);
    });
}

void TailAnimatorBehaviour::ToggleCrawlingState(bool state) {
    _isCrawling = state;
    if (state)
        SetAmounts(0);
}

void TailAnimatorBehaviour::ToggleTailAnimator() {
    if (_isCrawling)
        return;
    _isDisabled = !_isDisabled;
    SetAmounts(_isDisabled ? 0 : 1);
}

void TailAnimatorBehaviour::SetAmounts(float amount) {
    for (const Ref<TailChain>& tail : _tailAnimators)
        tail->amount = amount;
}

} // namespace Game::Scripts::Behaviours
