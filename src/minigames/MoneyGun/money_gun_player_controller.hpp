#pragma once

#include "game/game.hpp"
#include "minigames/MoneyGun/money_gun_cash_behaviour.hpp"

#include <deque>

namespace Game::Minigames::MoneyGun::Scripts {

class MoneyGunLevelBehaviour;

struct MoneyGunPlayerValues {
    /// Upper limits of the gun's local pitch and yaw, in degrees; both start at 0.
    float _xMaxAngle = 30;
    float _yMaxAngle = 60;
    /// The note pool, in the order in which it is first thrown.
    std::vector<Ref<MoneyGunCashBehaviour>> _cashBehaviours;
    /// The aim's degrees per pixel of drag, times `InputController::DragSeconds`, on a screen of 4630 dpi; a screen of
    /// fewer dots turns the gun less for the same pixels.
    float _inputSensitivity = 30;
};

/// The gun: a drag aims it, and a held finger streams notes from the pool, one every `_moneyGunFlowGap` seconds.
class MoneyGunPlayerController : public Behaviour, public Wired<MoneyGunPlayerValues> {
public:
    static constexpr float DensityReferenceDpi = 4630;

    void SubInput();
    void UnSubInput();
    void StartMoneyFlow(Vec2 pointer);
    void StopMoneyFlow();
    void Dragging(Vec2 pointer, Vec2 delta);
    void LevelEnded();
    /// Puts a note back at the end of the queue.
    void ReturnCash(Ref<MoneyGunCashBehaviour> cash);

    bool IsMoneyFlowOn() const { return _isMoneyFlowOn; }
    int QueuedCash() const { return static_cast<int>(_cashQueue.size()); }
    float MaxPitch() const { return _xMaxAngle; }
    float MaxYaw() const { return _yMaxAngle; }

private:
    void OnStart() override;
    void OnDisable() override;
    Routine MoneyFlow();

    float _inputCurrentSensitivity = 0;
    bool _isMoneyFlowOn = false;
    float _moneyGunFlowGap = 0.1f;
    std::deque<Ref<MoneyGunCashBehaviour>> _cashQueue;
    Ref<MoneyGunLevelBehaviour> _moneyGunLevelBehaviour;
    bool _tutorialClosed = false;
};

} // namespace Game::Minigames::MoneyGun::Scripts
