/*
 * Runs one routine per coin: it appears at the centre, scatters to a random spot, then flies to
 * the target and hides. Coins start hidden, and Move restarts them all.
 */
#include "game/ui/moving_coin_animator.hpp"

namespace Game::Scripts::Views::Elements {

void MovingCoinAnimator::OnStart() {
    for (const Ref<SceneObject>& coin : _coins)
        coin->SetActive(false);
}

void MovingCoinAnimator::Move(Action onFirstCoinCollected, Action onLastCoinCollected) {
    // An earlier run is dropped, so its remaining callbacks never come.
    StopRoutines();
    _firstCoinCollected = std::move(onFirstCoinCollected);
    _lastCoinCollected = std::move(onLastCoinCollected);
    for (std::size_t index = 0; index < _coins.size(); ++index)
        Run(Fly(index));
}

Routine MovingCoinAnimator::Fly(std::size_t index) {
    constexpr int ScatterPixels = 150;
    constexpr float StaggerSeconds = 0.05f;
    const Ref<SceneObject> coin = _coins[index];
    Tween::Kill(coin);
    coin->SetLocalPosition({}).SetLocalScale(1).SetActive(true);

    const Vec3 spot{Random().Int(-ScatterPixels, ScatterPixels), Random().Int(-ScatterPixels, ScatterPixels), 0};
    // Index 0 waits 0.05 s and index 9 waits 0.5 s; the later steps last equally long, so coins
    // arrive in index order.
    co_await Tween::LocalMove(coin, spot, 0.5f).Delay(StaggerSeconds * static_cast<float>(index + 1));
    co_await Tween::Move(coin, _targetPosition->Position() + _targetPositionOffset, FlightSeconds)
        .Ease(Ease::InSine)
        .Delay(0.2f);
    coin->SetActive(false);
    if (index == 0)
        _firstCoinCollected();
    if (index + 1 == _coins.size())
        _lastCoinCollected();
}

} // namespace Game::Scripts::Views::Elements
