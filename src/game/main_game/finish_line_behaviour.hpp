#pragma once

#include "game/game.hpp"

namespace Game::Scripts::Behaviours {

struct FinishLineValues {
    /// Whether bots that arrive are safe.
    bool _isSuccess = true;
};

class FinishLineBehaviour : public Behaviour, public Wired<FinishLineValues> {
public:
    /// Sends the collider's runner on its walk past the line.
    void FinishedChar(Collider& other);

private:
    void OnTriggerEnter(Collider& other) override;

    bool _isPlayerIn = false;
};

} // namespace Game::Scripts::Behaviours
