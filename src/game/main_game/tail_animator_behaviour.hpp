#pragma once

#include "engine/animation/tail_chain.hpp"
#include "game/game.hpp"

namespace Game::Scripts::Behaviours {

/// Blends the tail chains below its object in and out. While crawling they are stiff and stay so.
class TailAnimatorBehaviour : public Behaviour {
public:
    void SetTailAnimatorAmount(bool isActiveNew);
    void ToggleCrawlingState(bool state);
    void ToggleTailAnimator();

private:
    void OnCreate() override { _tailAnimators = Object().GetAllInChildren<TailChain>(); }
    void SetAmounts(float amount);

    std::vector<Ref<TailChain>> _tailAnimators;
    float _tailAnimatorAmount = 0;
    bool _isDisabled = false;
    bool _isActive = false;
    bool _isCrawling = false;
};

} // namespace Game::Scripts::Behaviours
