#pragma once

#include "minigames/Marble/ground_behaviours.hpp"

namespace MarbleGame::Scripts::Controllers {

using namespace Game;

/// Holds the zones below it. It takes no part in the duel; the key A announces a win that nobody hears.
class GroundController : public Behaviour {
public:
    static inline Event<> PlayerWon;

    const std::vector<Ref<Behaviours::GroundBehaviours>>& Grounds() const { return _grounds; }

private:
    void OnStart() override { _grounds = Object().GetAllInChildren<Behaviours::GroundBehaviours>(); }
    void OnUpdate() override;

    std::vector<Ref<Behaviours::GroundBehaviours>> _grounds;
};

} // namespace MarbleGame::Scripts::Controllers
