#pragma once

#include "game/game.hpp"

namespace Game::Scripts::Views::Elements {

struct MovingCoinValues {
    /// At least one.
    std::vector<Ref<SceneObject>> _coins;
    Ref<SceneObject> _targetPosition;
    Vec3 _targetPositionOffset;
};

/// Scatters coins around its object and flies them to the coin bar, on game time.
class MovingCoinAnimator : public Behaviour, public Wired<MovingCoinValues> {
public:
    void Move(Action onFirstCoinCollected, Action onLastCoinCollected);
    void SetTargetPosition(const SceneObject& target) { _targetPosition->SetPosition(target.Position()); }
    float GetDuration() const { return FlightSeconds; }

private:
    static constexpr float FlightSeconds = 1;

    void OnStart() override;
    Routine Fly(std::size_t index);

    Action _firstCoinCollected;
    Action _lastCoinCollected;
};

} // namespace Game::Scripts::Views::Elements
